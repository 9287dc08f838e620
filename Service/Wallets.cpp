/*
 * Keeps the coins and won skins in the database and enforces their rules there. A change carries
 * its condition in the same SQL statement, so two requests at once cannot both pass a check that
 * only one of them may pass. A statement that gives no row has changed nothing; the queries after
 * it only find out which refusal fits. Ids are hashed before they reach the database.
 */
#include "Wallets.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>

#include "Database.h"
#include "Digest.h"
#include "Refusal.h"

namespace service {
namespace {

// 16 random bytes make an id of 32 hexadecimal digits.
constexpr std::size_t kIdBytes = 16;
constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kDaySeconds = 24 * kHourSeconds;
constexpr std::int64_t kZoneOffsetSeconds = 9 * kHourSeconds;
/// A request's name is at least 64 random bits, in lowercase hexadecimal.
constexpr std::size_t kShortestRequest = 16;
constexpr std::size_t kLongestRequest = 64;

// Takes plain digits only: from_chars skips no spaces and accepts no plus sign, and the check of
// stop refuses trailing text such as "5x". Empty text and numbers beyond 64 bits set error, while
// "0" and "-3" parse but fail the last condition.
std::int64_t parseAmount(const std::string& text) {
    std::int64_t amount = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, amount);
    if (error != std::errc() || stop != end || amount <= 0) {
        throw Refusal("InvalidAmountError", "The amount must be a positive whole number.");
    }
    return amount;
}

void requireRequestName(const std::string& request) {
    const bool hex = request.find_first_not_of("0123456789abcdef") == std::string::npos;
    if (!hex || request.size() < kShortestRequest || request.size() > kLongestRequest) {
        throw Refusal("InvalidRequestError", "A request is named by 16 to 64 lowercase hexadecimal digits.");
    }
}

}  // namespace

std::string Wallets::create() {
    std::string bytes(kIdBytes, '\0');
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        throw std::system_error(errno, std::generic_category(), "no random bytes for an id");
    }
    std::string id = toHex(bytes);
    database_.run("INSERT INTO wallets (id_hash, coins) VALUES (?1, ?2)", {sha256(id), kStartingCoins});
    // The caller gets the only copy of the id; the table holds its hash, from which the id cannot
    // be read back.
    return id;
}

std::int64_t Wallets::balance(const std::string& id) {
    return balanceByHash(sha256(id));
}

std::int64_t Wallets::spend(const std::string& id, const std::string& amount,
                            const std::optional<std::string>& request) {
    if (request) return spendOnce(id, parseAmount(amount), *request);
    // The condition and the subtraction are one statement. With 100 coins, an amount of 30 returns
    // 70; an amount of 101 matches no row and leaves the wallet alone.
    const auto left =
        database_.run("UPDATE wallets SET coins = coins - ?2 WHERE id_hash = ?1 AND coins >= ?2 RETURNING coins",
                      {sha256(id), parseAmount(amount)});
    if (left) return *left;
    balance(id);  // An unknown id has a refusal of its own.
    throw Refusal("NotEnoughCoinError", "There are not enough coins.");
}

std::int64_t Wallets::spendOnce(const std::string& id, std::int64_t amount, const std::string& request) {
    requireRequestName(request);
    const std::string hash = sha256(id);
    const auto recorded = [&] {
        return database_.run("SELECT balance FROM spends WHERE id_hash = ?1 AND request = ?2", {hash, request});
    };
    // Looked up before the coins are, so a repeat gets its first answer even if the wallet could
    // no longer pay.
    if (const auto earlier = recorded()) return *earlier;
    // The record and the spend are one statement, and so one transaction: see the schema's trigger.
    const auto left = database_.run(
        "INSERT INTO spends (id_hash, request, amount, balance) "
        "SELECT id_hash, ?2, ?3, coins - ?3 FROM wallets WHERE id_hash = ?1 AND coins >= ?3 "
        "ON CONFLICT DO NOTHING RETURNING balance",
        {hash, request, amount});
    if (left) return *left;
    // The same request may have come in twice at once.
    if (const auto earlier = recorded()) return *earlier;
    // No row and no record leaves two cases: an unknown wallet, which is refused here, or too few
    // coins.
    balanceByHash(hash);
    throw Refusal("NotEnoughCoinError", "There are not enough coins.");
}

std::int64_t Wallets::claimDailyCoin(const std::string& id, std::int64_t now) {
    // Days change at midnight in UTC+9, which is 15:00 UTC. For now = 53999 the sum is 86399 and
    // the day 0; one second later it is 86400 and the day 1.
    const std::int64_t day = (now + kZoneOffsetSeconds) / kDaySeconds;
    // Comparing with "less than" also refuses a claim when the clock has gone back to an earlier
    // day.
    const auto coins = database_.run(
        "UPDATE wallets SET coins = coins + ?2, last_daily_day = ?3 WHERE id_hash = ?1 AND last_daily_day < ?3 "
        "RETURNING coins",
        {sha256(id), kDailyCoins, day});
    if (coins) return *coins;
    balance(id);
    throw Refusal("AlreadyGivenError", "Today's coin has already been given.");
}

void Wallets::grantSkin(const std::string& pack, const std::string& winner) {
    // Refuses a hash that belongs to no wallet. kEveryone is no hash and has no wallet, so it
    // skips the check.
    if (winner != kEveryone) balanceByHash(winner);
    database_.run("INSERT OR IGNORE INTO skin_winners (pack, winner) VALUES (?1, ?2)", {pack, winner});
}

void Wallets::requireSkinWon(const std::string& id, const std::string& pack) {
    // Called for its refusal: an unknown id must not pass, even for a skin that everyone has won.
    balance(id);
    if (!database_.run("SELECT 1 FROM skin_winners WHERE pack = ?1 AND winner IN (?2, ?3)",
                       {pack, sha256(id), std::string(kEveryone)})) {
        throw Refusal("EventDoNotWinError", "This skin has not been won.");
    }
}

std::int64_t Wallets::balanceByHash(const std::string& hash) {
    const auto coins = database_.run("SELECT coins FROM wallets WHERE id_hash = ?1", {hash});
    if (!coins) throw Refusal("UnknownIdError", "The id is not known.");
    return *coins;
}

}  // namespace service
