/*
 * Checks the coin wallets: how ids are made and stored, which spends are refused, and that no coin
 * is lost or spent twice under parallel clients, repeated requests or a killed service. Most tests
 * go through HTTP with the wallet that SetUp makes. Two stand apart: one reads the whole output of
 * the service, the other calls the wallet code with a clock time of its choosing. Amounts are
 * counted from the starting balance, so a change to it mostly carries through by itself.
 */
#include <array>
#include <atomic>
#include <set>
#include <thread>

#include "Common/ProjectPaths.h"
#include "Database.h"
#include "Digest.h"
#include "Refusal.h"
#include "Service/ServiceTest.h"
#include "Wallets.h"

namespace {

constexpr int kStart = service::Wallets::kStartingCoins;

class WalletTest : public ServiceTest {
protected:
    // The base class must start the service first, since the id comes from it.
    void SetUp() override {
        ServiceTest::SetUp();
        id = newId();
    }

    // The device hash is the same for every call, so two ids that differ cannot owe it to the
    // device.
    std::string newId() { return post("/auth/get_unique_id/", {{"devicehash", "same"}})["success"]["id"].asString(); }
    // A refused or missing answer reads as 0, so a check for an empty wallet should look at the
    // answer itself.
    int balance() { return post("/auth/current_coin/", {{"id", id}})["success"]["coin"].asInt(); }
    Json::Value spend(const std::string& coin) { return post("/auth/use_coin/", {{"id", id}, {"coin", coin}}); }
    // Sends the request field even when the name is empty, which the service refuses; the overload
    // above leaves the field out. An empty wallet means the fixture's own.
    Json::Value spend(const std::string& coin, const std::string& request, const std::string& wallet = {}) {
        return post("/auth/use_coin/", {{"id", wallet.empty() ? id : wallet}, {"coin", coin}, {"request", request}});
    }
    // Gives 28 hex digits, within the 16 to 64 that a name may have: number 1 becomes 24 times "a"
    // and then "1001".
    static std::string requestName(int number) { return std::string(24, 'a') + std::to_string(1000 + number); }

    std::string id;
};

TEST_F(WalletTest, IdsAreRandomAndNeverStored) {
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(newId(), id);
    EXPECT_EQ(balance(), kStart);

    std::ostringstream stored;
    // SQLite may still hold fresh writes in its write-ahead log while the service runs, so both
    // files are searched.
    for (const char* ending : {"", "-wal"}) stored << std::ifstream(database + ending).rdbuf();
    // Finding the digest proves that the bytes read do hold this wallet; without that, the missing
    // id below would prove nothing.
    EXPECT_NE(stored.str().find(service::sha256(id)), std::string::npos);
    EXPECT_EQ(stored.str().find(id), std::string::npos);
}

TEST_F(WalletTest, RefusalsChangeNothing) {
    // Just plain digits above zero count as an amount: no sign, fraction, exponent or space. The
    // last entry is too large for 64 bits.
    for (const char* amount : {"", "0", "-5", "+5", "1.5", "1e1", " 1", "1 OR 1", "ten", "99999999999999999999"}) {
        EXPECT_EQ(refusal(spend(amount)), "InvalidAmountError") << amount;
    }
    EXPECT_EQ(refusal(spend(std::to_string(kStart + 1))), "NotEnoughCoinError");
    // The stored digest is among the strangers, so whoever reads the database still cannot use a
    // wallet with what it holds.
    for (const std::string& stranger : {std::string(), std::string("' OR '1'='1"), service::sha256(id)}) {
        for (const char* path : {"/auth/current_coin/", "/auth/use_coin/", "/auth/daily_coin/", "/"}) {
            EXPECT_EQ(refusal(post(path, {{"id", stranger}, {"coin", "1"}})), "UnknownIdError") << path;
        }
    }
    // Spending the full starting balance works only if none of the refused requests took a coin.
    EXPECT_EQ(spend(std::to_string(kStart))["success"]["coin"], 0);
}

TEST_F(WalletTest, SixtyFourClientsNeverOverdrawOneWallet) {
    constexpr int kClients = 64;
    constexpr int kPrice = 3;
    std::vector<Json::Value> answers(kClients);
    {
        std::vector<std::jthread> clients;
        // Each thread writes to its own element and the vector is never resized, so no lock is
        // needed. The threads are joined at the end of the block, before the answers are read.
        for (Json::Value& answer : answers) clients.emplace_back([&] { answer = spend(std::to_string(kPrice)); });
    }
    // Every successful spend must leave a different balance. Two that started from the same
    // balance would report the same number and make the set too small.
    std::set<int> balancesSeen;
    int refused = 0;
    for (const Json::Value& answer : answers) {
        if (answer.isMember("success")) balancesSeen.insert(answer["success"]["coin"].asInt());
        if (refusal(answer) == "NotEnoughCoinError") ++refused;
    }
    // With a start of 100 coins, for example, 33 spends would succeed, 31 would be refused and 1
    // coin would remain.
    EXPECT_EQ(balancesSeen.size(), kStart / kPrice);
    EXPECT_EQ(refused, kClients - kStart / kPrice);
    EXPECT_EQ(balance(), kStart % kPrice);
}

TEST_F(WalletTest, ANamedSpendIsMadeOnceAndRepeatedWithTheSameAnswer) {
    const std::string first = requestName(1);
    const Json::Value answer = spend("7", first);
    EXPECT_EQ(answer["success"]["coin"], kStart - 7);
    EXPECT_EQ(spend("7", first), answer);
    EXPECT_EQ(spend("50", first), answer) << "a repeat is known by its name alone";
    EXPECT_EQ(spend("3", requestName(2))["success"]["coin"], kStart - 10);
    EXPECT_EQ(spend("2")["success"]["coin"], kStart - 12) << "an unnamed spend is made every time";

    // SIGKILL leaves no time to tidy up, so whatever the new process knows was already in the
    // database when the spend was answered.
    service->stop(SIGKILL);
    start();
    EXPECT_EQ(spend("7", first), answer) << "the record outlives the service";
    EXPECT_EQ(balance(), kStart - 12);

    const std::string other = newId();
    EXPECT_EQ(spend("1", first, other)["success"]["coin"], kStart - 1) << "a name belongs to its wallet";
    EXPECT_EQ(balance(), kStart - 12);

    // A refused spend is not recorded, so its repeat is tried afresh.
    EXPECT_EQ(refusal(spend(std::to_string(kStart), requestName(3))), "NotEnoughCoinError");
    // The same name now asks for what is left, 12 coins having been spent. Had the refusal been
    // recorded, it would come back here.
    EXPECT_EQ(spend(std::to_string(kStart - 12), requestName(3))["success"]["coin"], 0);
    EXPECT_EQ(refusal(spend("1", std::string(32, 'f'), service::sha256(id))), "UnknownIdError");
}

TEST_F(WalletTest, ARequestIsNamedBySixteenToSixtyFourHexDigits) {
    const std::string sixteen(16, '0');
    const std::string sixtyFour(64, 'f');
    // Covers both lengths just outside the range, capitals, a wrong last digit and a trailing
    // space.
    for (const std::string& bad :
         std::vector<std::string>{"", std::string(15, '0'), std::string(65, 'f'), std::string(16, 'A'), sixteen + "g",
                                  "0123456789abcdeg", "' OR '1'='1' --  ", sixteen + " "}) {
        EXPECT_EQ(refusal(spend("1", bad)), "InvalidRequestError") << '"' << bad << '"';
    }
    EXPECT_EQ(balance(), kStart);
    EXPECT_EQ(spend("1", sixteen)["success"]["coin"], kStart - 1);
    EXPECT_EQ(spend("1", sixtyFour)["success"]["coin"], kStart - 2);
    // The name has 17 valid digits, so it is the amount that is refused: a name does not excuse a
    // bad amount.
    EXPECT_EQ(refusal(spend("0", sixteen + "1")), "InvalidAmountError");
}

TEST_F(WalletTest, SixtyFourNamedSpendsAtOnceNeverOverdrawAndEachRepeatAgrees) {
    constexpr int kClients = 64;
    constexpr int kPrice = 3;
    // Each client sends its spend twice at once, as a client that resends after a kill might.
    std::vector<std::array<Json::Value, 2>> answers(kClients);
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < kClients; ++client) {
            for (Json::Value& answer : answers[client]) {
                // The client number is captured by value because the loop changes it while the
                // threads run; the answer is a reference to a vector element that stays in place.
                clients.emplace_back([&, client] { answer = spend(std::to_string(kPrice), requestName(client)); });
            }
        }
    }
    std::set<int> balancesSeen;
    int refused = 0;
    // Looking at the first answer of each pair is enough for the counts. The balance only falls,
    // so when one of the two is refused the other cannot have been paid for afterwards.
    for (int client = 0; client < kClients; ++client) {
        const Json::Value& answer = answers[client][0];
        if (answer.isMember("success")) {
            balancesSeen.insert(answer["success"]["coin"].asInt());
            EXPECT_EQ(answers[client][1], answer) << client;
            // A third send, after all the others have ended, must still get the recorded answer.
            EXPECT_EQ(spend(std::to_string(kPrice), requestName(client)), answer) << client;
        }
        if (refusal(answer) == "NotEnoughCoinError") ++refused;
    }
    // The counts are of clients, not of the 128 requests: a pair that was charged twice would use
    // up the coins sooner and leave fewer balances here.
    EXPECT_EQ(balancesSeen.size(), kStart / kPrice);
    EXPECT_EQ(refused, kClients - kStart / kPrice);
    EXPECT_EQ(balance(), kStart % kPrice);
}

TEST_F(WalletTest, AKilledServiceLosesNoAnsweredSpend) {
    constexpr int kClients = 4;
    // A write to a connection whose other end was killed raises SIGPIPE, which by default would
    // end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    std::atomic<int> answered = 0;
    std::atomic<int> spending = kClients;
    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < kClients; ++i) {
            // Each client spends until an answer is no success, then signs off. That lets the wait
            // below end even if all clients stop before 20 spends are answered.
            clients.emplace_back([&] {
                while (spend("1").isMember("success")) ++answered;
                --spending;
            });
        }
        while (answered < 20 && spending > 0) std::this_thread::yield();
        // The kill comes while the clients are still at work. Their next requests fail, their
        // loops end, and the block can join them.
        service->stop(SIGKILL);
    }
    start();
    EXPECT_GE(answered, 20);
    // Each answered spend must be in the database. With 25 answered, the balance lies from 29 to
    // 25 coins below the start.
    EXPECT_LE(balance(), kStart - answered);
    // Each client may have had one spend made but not yet answered.
    EXPECT_GE(balance(), kStart - answered - kClients);
}

TEST_F(WalletTest, TheEventSkinIsWonOnlyByWhomTheOperatorNames) {
    write(packs + "/Gold/skinFile.zoz", "gold");
    // Runs the program a second time as the operator would, on the database that the service has
    // open. True means that it ended with status 0.
    const auto grant = [&](const std::string& pack, const std::string& winner) {
        const std::string command = "'" + tools::programPath("nubbo-service") + "' --db '" + database + "' --packs '" +
                                    packs + "' --grant-skin " + pack + " --to " + winner;
        return std::system(command.c_str()) == 0;
    };
    const auto check = [&](const std::string& who, const char* pack) {
        return post("/", {{"id", who}, {"patchset_name", pack}});
    };
    const std::string other = newId();
    EXPECT_EQ(refusal(check(id, "Gold")), "EventDoNotWinError");
    // A pack that does not exist and a winner who is neither a digest nor "everyone" are both
    // turned down.
    EXPECT_FALSE(grant("Glod", "everyone"));
    EXPECT_FALSE(grant("Gold", "nobody"));

    // The operator names a winner by the digest of the id, the form in which the database holds
    // it.
    ASSERT_TRUE(grant("Gold", service::sha256(id)));
    EXPECT_TRUE(check(id, "Gold").isMember("success"));
    // The grant holds for one pack and one wallet, until the later one opens the pack to everyone.
    EXPECT_EQ(refusal(check(id, "Silver")), "EventDoNotWinError");
    EXPECT_EQ(refusal(check(other, "Gold")), "EventDoNotWinError");

    ASSERT_TRUE(grant("Gold", "everyone"));
    EXPECT_TRUE(check(other, "Gold").isMember("success"));
}

TEST(ServiceOutputTest, AfterItsAddressTheServiceSaysNothingAboutWallets) {
    const tools::TempDir home;
    // Port 0 lets the system pick a free port, so the address has to be read from the first line
    // of output.
    tools::ChildProcess service({tools::programPath("nubbo-service"), "--db", home / "service.db", "--port", "0",
                                 "--packs", home.path(), "--notices", home.path()},
                                {.readErrors = true});
    const std::string address = service.readLine().value_or("");
    ASSERT_THAT(address, testing::StartsWith("http://127.0.0.1:"));

    httplib::Client client(address);
    const auto post = [&](const char* path, const httplib::MultipartFormDataItems& form) {
        const auto result = client.Post(path, form);
        return result ? result->body : "";
    };
    Json::Value answer;
    Json::Reader().parse(post("/auth/get_unique_id/", {{"devicehash", "x", "", ""}}), answer);
    const std::string id = answer["success"]["id"].asString();
    // Without a real id the requests below would all be refused as unknown and the wallet paths
    // would go untested.
    ASSERT_EQ(id.size(), 32u);
    // One good spend and several bad ones, then a second claim of the daily coin, so that refusals
    // are covered as well as successes.
    for (const char* coin : {"5", "0", "abc", "99999"})
        post("/auth/use_coin/", {{"id", id, "", ""}, {"coin", coin, "", ""}});
    for (const char* path : {"/auth/current_coin/", "/auth/daily_coin/", "/auth/daily_coin/", "/"})
        post(path, {{"id", id, "", ""}});

    // Stopped first, so that the output compared below is complete.
    EXPECT_EQ(service.stop(), 0);
    EXPECT_EQ(service.output(), address + "\n");
}

TEST(DailyCoinTest, ComesOnceADayInUtcPlusNine) {
    constexpr std::int64_t kDay = 86400;
    // 15:00 UTC is midnight at UTC+9, since 15 + 9 = 24. The claims one second before and exactly
    // at this time thus fall on different days.
    constexpr std::int64_t kMidnight = 20000 * kDay + 15 * 3600;
    service::Database database(":memory:");
    service::Wallets wallets(database);
    const std::string id = wallets.create();

    EXPECT_EQ(wallets.claimDailyCoin(id, kMidnight - 1), kStart + 1);
    EXPECT_EQ(wallets.claimDailyCoin(id, kMidnight), kStart + 2);
    // The last second of the day already claimed.
    EXPECT_THROW(wallets.claimDailyCoin(id, kMidnight + kDay - 1), service::Refusal);
    // A day earlier than the last claim is refused too, so a clock set back earns no coin.
    EXPECT_THROW(wallets.claimDailyCoin(id, kMidnight - kDay), service::Refusal);
    EXPECT_EQ(wallets.balance(id), kStart + 2);
}

}  // namespace
