/*
 * Plays tiny maps to a clear or a fall, taps the buttons of the popup that follows, and compares
 * the pictures, texts and platform calls with the hero, the inventory and the progress. Most cases
 * share a fixture that keeps one running game in game_, which has to be launched before the
 * inventory or the progress is read. Where a result must last, the test kills the game, launches
 * it again and reads the value anew, so that nothing held in memory can pass for saved. The shop
 * cases first use up the repair kits, since with a kit left Repair spends it instead.
 */
#include <filesystem>

#include "App/Messages.h"
#include "App/SkinPost.h"
#include "Classes/BlockedFile.h"
#include "Classes/Play/HeroTest.h"
#include "Common/ServiceProcess.h"
#include "Common/TempDir.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

using testing::Contains;
using testing::Not;

class PlayPopups : public HeroTest {
protected:
    /// Loses whatever is not on disk.
    void killAndRelaunch() {
        game_->kill();
        game_->relaunch();
        game_->prepare();
    }
    /// Falls at the first checkpoint with no repair kit left, and asks for a repair.
    void openTheMiniShopWithoutKits() {
        // useRepair() returns false once there is no kit left, which ends the loop.
        while (inventory().useRepair()) {
        }
        // The checkpoint at column 6 comes before the pit that begins at column 12, so the fall
        // leaves a place to be repaired to.
        play({"      C", "############          #"});
        untilStopped();
        game_->tapFrame("Repair.png");
        game_->wait(0.2);
    }
    // Waits for the star frame before tapping: its count is also 0 before the show begins, so the
    // loop alone could end at once. After that, each check taps again until the frame is gone.
    void tapThroughTheShow() {
        game_->untilFrame("Record_star_back.png");
        game_->until("the end of the show", [this] {
            game_->tap(480, 600);
            return std::ranges::count(game_->frames(), "Record_star_back.png") == 0;
        });
    }
};

TEST_F(PlayPopups, RepairSpendsOneKitAndGoesBackToTheCheckpointAtEverySize) {
    for (const Size window : {Size{960, 640}, Size{1920, 1080}, Size{800, 480}, Size{1024, 768}}) {
        SCOPED_TRACE(window.width);
        // play() launches a game only when there is none, so without this the first window size
        // would serve for all four.
        game_.reset();
        // One candy and one ruby lie before the checkpoint at column 18, one candy and two rubies
        // after it. A repair must therefore go back to 1 and 1, and the second pass must reach 2
        // and 3 again.
        play({"      o R         C    o R   R",  //
              "###################################          #"},
             1, window);
        const int kits = inventory().getRepairCount();
        // The hero has just started and is far from the checkpoint, so the inactive button must
        // not bring up a confirmation.
        pause();
        game_->tapFrame("Repair_inact.png");
        EXPECT_THAT(game_->frames(), Not(Contains("Ok.png")));
        resume();

        untilStopped();
        choose("Repair.png");
        EXPECT_NEAR(body().left, 18, 0.5);
        EXPECT_EQ(hero().getScore(), 1);
        EXPECT_EQ(hero().getRubyCount(), 1);

        runTo(21);
        // Three columns past the checkpoint the repaired hero still has the invisible item on.
        EXPECT_TRUE(hero().isCashItemOn(ITEM_INVISIBLE));
        runTo(31);
        EXPECT_EQ(hero().getScore(), 2);
        EXPECT_EQ(hero().getRubyCount(), 3);

        killAndRelaunch();
        // Read after a new launch, so this also shows that the spent kit was saved.
        EXPECT_EQ(inventory().getRepairCount(), kits - 1);
    }
}

TEST_F(PlayPopups, AClearIsOnDiskBeforeItsShowBegins) {
    writeMap("Chapter1/01", {"      O R R G", "#"});
    launch();
    game_->stage(1, 1);
    untilStopped();

    // The kill comes as soon as play has stopped, without waiting for a picture of the show; what
    // the next launch finds was written by then.
    killAndRelaunch();

    // The progress counts chapters and stages from 0: the stage played as 1, 1 is 0, 0 here, and
    // 0, 1 is the one that the clear unlocks.
    EXPECT_EQ(progress().getStageStarCount(0, 0), 5);
    EXPECT_EQ(progress().getTotalCandyCount(), 10);
    EXPECT_TRUE(progress().getStage(0, 1)->isUnlock());
}

TEST_F(PlayPopups, AClearPaysForOnePostOnlyAndItsButtonsWaitForTheShow) {
    play({"      R R R G", "#"});
    untilStopped();
    // A tap this early must not start a login; the same button works once the show is over.
    game_->tapFrame("Twitter.png");
    EXPECT_TRUE(game_->java().callsTo("loginTwitter").empty());
    game_->untilFrame("Perfect.png");
    tapThroughTheShow();

    for (const char* network : {"Facebook.png", "Twitter.png"}) {
        game_->tapFrame(network);
        game_->untilFrame("Ok.png");
        game_->tapFrame("Ok.png");
    }
    killAndRelaunch();

    // The map holds rubies but no candy, so the total comes from the posts alone: two were made
    // and one was paid.
    EXPECT_EQ(progress().getTotalCandyCount(), kPostRewardCandy);
}

TEST_F(PlayPopups, TheStarsThatAClearEarnsStayOnItsCardWhenTheStarFrameGoes) {
    const auto stars = [this] {
        return std::ranges::count_if(game_->frames(),
                                     [](const std::string& frame) { return frame.starts_with("Record_star_effect_"); });
    };
    const struct {
        const char* map;
        int stars;
    } cases[] = {{"      G", 1}, {"      R G", 2}, {"      R R R G", 3}};
    // No ruby earns one star, one ruby two, and three rubies three. The game stays open between
    // the cases, so each ends in the stage selection, from where play() can enter the stage again.
    for (const auto& [map, earned] : cases) {
        SCOPED_TRACE(map);
        play({map, "#"});
        untilStopped();
        game_->untilFrame("Record_star_back.png");
        game_->until("the stars", [&] { return stars() == earned; });
        // Past the finale, which waits for the bar to be full.
        game_->wait(2);
        // Checked again after the wait, because the count could pass the right number on its way
        // to a higher one.
        ASSERT_EQ(stars(), earned);
        EXPECT_EQ(std::ranges::count(game_->frames(), "Perfect.png"), earned == 3 ? 1 : 0);

        // One tap ends the show; the checks that follow need no waiting for the frame to go.
        game_->tap(480, 600);
        // The frame goes with its finale; only the stars stay.
        for (const char* part : {"Record_star_back.png", "Record_star_bottom.png", "Record_star_mask.png",
                                 "Perfect.png", "New_star_", "Star_perfect_"}) {
            EXPECT_THAT(game_->frames(), Not(Contains(testing::StartsWith(part))));
        }
        EXPECT_EQ(stars(), earned);
        // The stars must stay for good, not just outlast the frame by a moment.
        game_->wait(3);
        EXPECT_EQ(stars(), earned);
        game_->tapFrame("Continue.png");
        game_->until(SCENE_SELECT);
    }
}

TEST_F(PlayPopups, TheShopButtonOfAClearOrAGameOverOpensTheShopAndKeepsTheRecord) {
    const struct {
        bool cleared;
        std::vector<std::string> map;
        Vec2 shop;
        // The first two arguments of the event that leaving the popup must send.
        std::vector<std::string> leaving;
    } cases[] = {
        {true, {"      O R R G", "#"}, {660, 141}, {"continue", "clear_shop"}},
        {false, {"      C", "############          #"}, {198, 151}, {"dead", "retire"}},
    };
    for (const auto& [cleared, map, shop, leaving] : cases) {
        SCOPED_TRACE(cleared ? "clear" : "game over");
        game_.reset();
        play(map);
        untilStopped();
        if (cleared) tapThroughTheShow();
        // Drops the events of the launch and the play, so that the counts below cover the tap on
        // the shop button alone.
        game_->java().forgetCalls();
        game_->tap(shop.x, shop.y);
        game_->until(SCENE_SHOP);

        const auto tracked = game_->java().callsTo("trackEvent");
        // Cuts a call to its first two arguments to compare it with `leaving`; each tracked call
        // needs at least two.
        const auto firstTwo = [](const std::vector<std::string>& call) {
            return std::vector<std::string>(call.begin(), call.begin() + 2);
        };
        EXPECT_EQ(std::ranges::count(tracked, leaving, firstTwo), 1);
        EXPECT_EQ(std::ranges::count(tracked, "shop", [](const auto& call) { return call[0]; }), 1);
        killAndRelaunch();
        // The stars are the record: a clear must have left some on disk, and a game over none.
        EXPECT_EQ(progress().getStageStarCount(0, kStage - 1) > 0, cleared);
    }
}

TEST_F(PlayPopups, TheDaysStageBringsACoinOnce) {
    writeMap("Chapter1/01", {"      G", "#"});
    prepare();
    // Without a bonus to begin with, the check after the clear would hold even if no coin had been
    // given.
    ASSERT_TRUE(progress().isDailyBonusAvailable());

    game_->stage(1, 1);
    untilStopped();
    game_->untilFrame("Record_daily_coin_00.png");

    EXPECT_FALSE(progress().isDailyBonusAvailable());
}

TEST_F(PlayPopups, ADaysCoinThatTheServiceFailsToGiveMayBeAskedForAgain) {
    const tools::TempDir files;
    std::optional<tools::ServiceProcess> service{std::in_place, files / "service.db"};
    service_ = service->address();
    writeMap("Chapter1/01", {"      G", "#"});
    prepare();
    ASSERT_TRUE(progress().isDailyBonusAvailable());
    // The service stops only after the game has launched with its address and prepared, so it is
    // the request for the coin that fails.
    service.reset();

    game_->stage(1, 1);
    untilStopped();
    // The message has to come three times: Ok asks again after the first two, and Cancel gives up
    // after the third.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game_->untilText(systemMessage("MessageServer_DailyCoinFailed"));
        game_->tapFrame("Ok.png");
    }
    game_->untilText(systemMessage("MessageServer_DailyCoinFailed"));
    game_->tapFrame("Cancel.png");
    // Giving up ends the day's bonus although no coin came, and leaves the clear popup open.
    EXPECT_FALSE(progress().isDailyBonusAvailable());
    EXPECT_THAT(game_->frames(), Contains("Popup_clear.png"));
}

TEST_F(PlayPopups, WithoutAKitTheMiniShopSellsSomeForCandyBoughtWithCoins) {
    prepare();
    openTheMiniShopWithoutKits();
    // Buys the goods in the row at that height: the first Ok confirms, and the second closes the
    // message about the result, which comes after a refusal too.
    const auto buy = [this](float rowY) {
        game_->tap(480, rowY);
        game_->tapFrame("Ok.png");
        game_->untilFrame("Ok.png");
        game_->tapFrame("Ok.png");
    };

    // The kits at 292 cost candy, and there is none yet, so this purchase must fail. The row at
    // 150 then sells candy for coins, after which the same kits can be bought.
    buy(292);
    EXPECT_EQ(inventory().getRepairCount(), 0);
    buy(150);
    buy(292);
    const int kits = inventory().getRepairCount();
    const int candies = progress().getTotalCandyCount();
    EXPECT_GT(kits, 0);
    EXPECT_GT(candies, 0);
    std::vector<std::string> kinds;
    for (const auto& call : game_->java().callsTo("trackEvent")) {
        if (call.at(0) == "buy") kinds.push_back(call.at(1));
    }
    // Three purchases were tried, but the refused one must not be tracked.
    EXPECT_EQ(kinds, (std::vector<std::string>{"minishop", "minishop"})) << "of the two purchases made";

    game_->tapFrame("X.png");
    // The label has three digits, so 3 kits read 003; the two zeros fit a count below 10.
    EXPECT_THAT(game_->texts(), Contains("00" + std::to_string(kits)));
    killAndRelaunch();
    EXPECT_EQ(inventory().getRepairCount(), kits);
    EXPECT_EQ(progress().getTotalCandyCount(), candies);
}

TEST_F(PlayPopups, WhileAnOlderCoinSpendIsUnsettledTheMiniShopTakesNoCoinsAndStaysOpen) {
    prepare();
    // A chapter that the service may have sold, which only the selection can settle.
    const CoinSpend older{CoinSpend::Kind::ChapterUnlock, 2, 1000, std::string(32, 'e')};
    // Set before the shop opens, so that the purchase of candy meets a spend that is still
    // waiting.
    inventory().getPendingSpend() = older;
    openTheMiniShopWithoutKits();
    const int candies = progress().getTotalCandyCount();

    game_->tap(480, 150);
    game_->tapFrame("Ok.png");
    game_->untilText(systemMessage("MessageBuyFailedUnDefined"));
    game_->tapFrame("Ok.png");
    EXPECT_EQ(progress().getTotalCandyCount(), candies);
    ASSERT_TRUE(inventory().getPendingSpend());
    // The request tells the two spends apart: a new one in the older one's place would also count
    // as pending.
    EXPECT_EQ(inventory().getPendingSpend()->request, older.request);

    EXPECT_THAT(game_->frames(), Contains("Minishop_title.png"));
    game_->tapFrame("X.png");
    EXPECT_THAT(game_->frames(), Not(Contains("Minishop_title.png")));
}

TEST_F(PlayPopups, TheMiniShopSaysSoWhenACoinSpendCannotBeSavedAndSendsNothing) {
    prepare();
    openTheMiniShopWithoutKits();
    const int candies = progress().getTotalCandyCount();
    // Where the inventory's save writes first.
    const BlockedFile blocker(game_->dataDir() + "/Nubbo/Data/dataFile3.zoztmp");

    game_->tap(480, 150);
    game_->tapFrame("Ok.png");
    game_->untilText(systemMessage("MessageUseCoinNotSaved"));
    // The spend has to be saved before it is sent; as the save failed, no request may be under way
    // and no spend may stay pending.
    EXPECT_TRUE(ZoNetworkManager::get()->isIdle());
    EXPECT_FALSE(inventory().getPendingSpend());
    EXPECT_EQ(progress().getTotalCandyCount(), candies);
    EXPECT_THAT(game_->frames(), Contains("Minishop_title.png"));
}

TEST_F(PlayPopups, TheEndlessModeRepairsOnlyToACheckpointAndPaysEachCandyOnce) {
    // The candies at columns 6 and 18 are worth 10 each, which makes 20 by the pit. The checkpoint
    // at 14 lies between them, so the repaired hero passes the second one again and must not be
    // paid twice.
    writeMap("Endless1/01", {"      O       C   O", "#######################          #"}, 60);
    launch();
    game_->screen(SCENE_BLITZ);
    game_->untilFrame("Play_challenge.png");
    game_->tapFrame("Play_challenge.png");
    untilStopped();
    EXPECT_EQ(progress().getTotalCandyCount(), 20);

    choose("Repair_C.png");
    untilStopped();
    EXPECT_EQ(progress().getTotalCandyCount(), 20);

    // The new map has one candy and no checkpoint: the restart adds 10 to the 20, and Repair must
    // then offer nothing.
    writeMap("Endless1/01", {"      O", "############          #"}, 60);
    choose("Restart_C.png");
    untilStopped();
    EXPECT_EQ(progress().getTotalCandyCount(), 30);
    game_->tapFrame("Repair_C.png");
    EXPECT_THAT(game_->frames(), Not(Contains("Ok.png")));
}

TEST_F(PlayPopups, TheEndlessCardPostsTheRunToEitherNetworkAndItsQuitLeaves) {
    writeMap("Endless1/01", {"      O       C   O", "########################          #"}, 60);
    launch();
    game_->screen(SCENE_BLITZ);
    game_->untilFrame("Play_challenge.png");
    game_->tapFrame("Play_challenge.png");
    untilStopped();
    const std::string record =
        systemMessage("MessageChallengePosting", hero().getCurrentNubboPositionInMap(), hero().getScore());

    // The text is the first argument of a tweet, and inside the second, the parameters, of a photo's upload.
    const struct {
        const char* button;
        const char* method;
        std::size_t text;
    } networks[] = {{"Twitter.png", "sendTwitterMessage", 0}, {"Facebook.png", "sendFacebookRequest", 1}};
    for (const auto& [button, method, text] : networks) {
        game_->tapFrame(button);
        game_->untilFrame("Ok.png");
        game_->tapFrame("Ok.png");
        const auto posts = game_->java().callsTo(method);
        // An assertion that stops the test, since posts[0] below needs a call to exist.
        ASSERT_EQ(posts.size(), 1u) << method;
        EXPECT_THAT(posts[0][text], testing::HasSubstr(record)) << method;
    }
    choose("Quit_C.png");
    game_->until(SCENE_SELECT);
}

TEST_F(PlayPopups, ATutorialCardIgnoresTapsForASecondAndTheBackKeyLeavesPauseAlone) {
    writeMap("Chapter1/01", {"      1", "#"});
    launch();
    game_->stage(1, 1);
    game_->untilFrame("Tutorial_01.png");
    // The first tap comes as soon as the card is seen and must leave the game paused; the same tap
    // a second later resumes it.
    game_->tap(480, 320);
    EXPECT_EQ(scene().getPlayState(), PLAY_STATE_PAUSED);
    game_->wait(1);
    game_->tap(480, 320);
    EXPECT_EQ(scene().getPlayState(), PLAY_STATE_PLAYING);

    // The first press opens the pause popup; the second must neither close it nor put another on
    // top, so its picture is counted once.
    game_->back();
    game_->back();
    EXPECT_EQ(std::ranges::count(game_->frames(), "Popup_01_2.png"), 1);
}

}  // namespace
}  // namespace nubbo
