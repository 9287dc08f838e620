#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace service {

class Database;

/// The installs, with their coins and the event skins that they have won.
///
/// An id is all it takes to spend an install's coins, so only its hash is kept. Whatever is turned down throws a
/// Refusal and changes nothing. Each operation that gives a number gives the balance after it.
class Wallets {
public:
    static constexpr std::int64_t kStartingCoins = 100;
    static constexpr std::int64_t kDailyCoins = 1;
    /// Stands for all installs, present and future, as the winner of a skin.
    static constexpr char kEveryone[] = "everyone";

    explicit Wallets(Database& database) : database_(database) {}

    /// Opens a wallet and gives its id.
    std::string create();

    std::int64_t balance(const std::string& id);
    /// `amount` is text as the client sent it. `request` is the client's name for this spend: a repeat of it spends
    /// nothing and gives the balance that the first left, so a client may send it again after losing the answer.
    std::int64_t spend(const std::string& id, const std::string& amount,
                       const std::optional<std::string>& request = std::nullopt);
    /// Once a day in UTC+9. `now` is in seconds since 1970.
    std::int64_t claimDailyCoin(const std::string& id, std::int64_t now);

    /// `winner` is the SHA-256 of an install's id, or kEveryone.
    void grantSkin(const std::string& pack, const std::string& winner);
    void requireSkinWon(const std::string& id, const std::string& pack);

private:
    std::int64_t balanceByHash(const std::string& hash);
    std::int64_t spendOnce(const std::string& id, std::int64_t amount, const std::string& request);

    Database& database_;
};

}  // namespace service
