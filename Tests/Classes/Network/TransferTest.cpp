/*
 * Drives the client against a scripted local server that stalls, cuts off or redirects its
 * answers, to check that dropped, failed and abandoned transfers leave no file, callback or screen
 * lock behind. Tests register an answer for a path, start a request, then look at what was
 * recorded and what lies on disk. TransferTest works on the client alone; TransferOnScreenTest
 * boots a whole game, because the spinner and the taps need a screen.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "App/GameManager.h"
#include "Classes/BareScreen.h"
#include "Classes/Network/HostileServer.h"
#include "Classes/Network/NetworkTest.h"
#include "Core/BackgroundWork.h"
#include "Core/Platform.h"
#include "DataModule/Archive/PackFiles.h"

namespace nubbo {
namespace {

using enum HostileServer::Manner;
using namespace std::chrono_literals;
using namespace testing;
using Answer = BareScreen::Answer;

class TransferTest : public NetworkTest {
protected:
    void SetUp() override { launch(server.address()); }

    // Polls for at most 5000 times 2 ms, about ten seconds, so that a test goes on only when the
    // server has really received the requests. The test for equality also catches a request too
    // many.
    void waitForRequests(std::size_t count) {
        for (int tries = 0; tries < 5000 && server.requests().size() < count; ++tries) std::this_thread::sleep_for(2ms);
        ASSERT_EQ(server.requests().size(), count);
    }

    HostileServer server;
};

TEST_F(TransferTest, TheLateAnswerToADroppedRequestChangesNothing) {
    server.answer("/auth/get_unique_id/", R"({"success": {"id": "late"}})", Stall);
    server.answer("/notice/list/", "{}");
    client().requestUniqueID(target, record, true);
    // A running request holds a reference to its target, so the count is 2. Starting the next
    // request drops the first at once, and the count falls to 1 before the server has answered it.
    EXPECT_EQ(target->getOwnerCount(), 2);

    client().requestNoticeList(nullptr, record, true);
    EXPECT_EQ(target->getOwnerCount(), 1);
    server.release();
    EXPECT_EQ(settle(), Codes{-10});
    EXPECT_EQ(GameManager::get()->getUniqueID(), "");
    EXPECT_FALSE(read(gameDir + "Notice/noticeList.zoz").empty());
}

TEST_F(TransferTest, DroppedDownloadsOfOneFileLeaveItToTheLast) {
    server.answer("/dropped", std::string(100000, 'x'));
    server.answer("/moved", "/kept", Redirect);
    server.answer("/kept", "kept");
    const std::size_t before = files().size();
    for (int i = 0; i < 20; ++i) {
        client().requestFileDownload(target, record, "/dropped", kDataDir, "file");
        // Every second download gets to finish its background work before the next one replaces
        // it; the others are replaced right away. The final count of files shows that none left a
        // partial file.
        if (i % 2 == 0) BackgroundWork::waitForAll(60);
    }
    EXPECT_EQ(download(server.address() + "/moved", kDataDir, "file"), Codes{2});
    EXPECT_EQ(read(gameDir + "Data/file"), "kept");
    EXPECT_EQ(files().size(), before + 1);
}

TEST_F(TransferTest, AFailedDownloadKeepsTheOlderFile) {
    write(gameDir + "Notice/file", "older");
    write(home / "secret", "secret");
    server.answer("/cut", "newer", CutOff);
    for (const std::string& url : {std::string("/cut"), std::string("/absent"), "file://" + home / "secret", {}}) {
        EXPECT_EQ(download(url, kNoticeDir, "file"), Codes{-109}) << url;
        EXPECT_EQ(read(gameDir + "Notice/file"), "older");
    }
    EXPECT_EQ(download("/cut", "NoSuchFolder", "file"), Codes{-109});
    // Only /cut and /absent reached the server. The file URL, the empty one and the unknown folder
    // fail before anything is sent.
    EXPECT_EQ(server.requests().size(), 2u);
}

/// The server comes first, so that the game can be pointed at it.
struct WithHostileServer {
    HostileServer server;
};

/// A booted game on an empty screen, whose service is the hostile server and gives up on a transfer that stalls for a
/// second.
class TransferOnScreenTest : WithHostileServer, public BareScreenTest {
protected:
    // Bases are constructed in the order listed, so the server already has its address here.
    TransferOnScreenTest() : BareScreenTest({.service = server.address(), .settings = {{"stallSeconds", "1"}}}) {}

    using WithHostileServer::server;
};

TEST_F(TransferOnScreenTest, AStalledTransferFailsAndUnlocksTheScreen) {
    int taps = 0;
    screen->addButton({"X.png"}, {100, 100}, [&] { ++taps; });
    const std::string spinner = manager()->getSystemMessage("MessageServer_GetCoinIng");
    server.answer("/auth/current_coin/", R"({"success": {"coin": 5}})", Stall);

    ZoNetworkManager::get()->requestCoinStuff(COIN_REQUEST_BALANCE, screen.get());
    EXPECT_TRUE(manager()->isScreenLocked());
    EXPECT_THAT(game.texts(), Contains(spinner));

    game.until("the wallet's answer", [&] { return !screen->answers.empty(); });
    EXPECT_THAT(screen->answers, ElementsAre(Answer{E_EVENT_COIN_FAILED, COIN_REQUEST_BALANCE, 0}));
    EXPECT_FALSE(manager()->isScreenLocked());
    EXPECT_THAT(game.texts(), Not(Contains(spinner)));
    game.tap(100, 100);
    EXPECT_EQ(taps, 1);
}

TEST_F(TransferTest, QuittingDoesNotWaitForTransfersAndLeavesNothingBehind) {
    server.answer("/auth/current_coin/", "{}", Stall);
    server.answer("/file", "file", Stall);
    const auto before = files();
    client().requestFileDownload(target, record, "/file", kDataDir, "file");
    waitForRequests(1);
    client().requestCoinStuff(COIN_REQUEST_BALANCE, &listener);
    waitForRequests(2);

    const auto start = std::chrono::steady_clock::now();
    ZoNetworkManager::purge();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(BackgroundWork::waitForAll(0));
    EXPECT_FALSE(GameManager::get()->isScreenLocked());
    EXPECT_EQ(files(), before);
    // Gives a late delivery the chance to arrive and be noticed.
    EXPECT_TRUE(settle().empty());
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(TransferTest, LoopbackIgnoresTheEnvironmentsProxy) {
    server.answer("/notice/list/", "{}");
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    // Either variable could exempt loopback by itself and let the test pass for the wrong reason.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_EQ(fetchNotices().back(), NET_PROGRESS_DONE);
    unsetenv("http_proxy");
}

TEST_F(TransferTest, TraceCodesReachNobody) {
    fetchId(false);
    for (const float code : {-49.9f, -50.0f, -65.0f, -80.0f, -80.1f}) client().notifyCallback(code);
    // Codes from -50 to -80, both ends included, are swallowed.
    EXPECT_EQ(codes, (Codes{-49.9f, -80.1f}));
}

}  // namespace
}  // namespace nubbo
