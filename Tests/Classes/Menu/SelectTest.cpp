/*
 * Plays the chapter and stage selection in a driven game, on a mirrored package whose map list is
 * rewritten to five uniform chapters before the first launch. Most tests start a game, write
 * progress straight into the player's documents, enter the selection, then tap by frame name or
 * position and check frames, texts, scene and saved state. The coin tests kill or relaunch the
 * game around a purchase, to see that the wallet, the pending spend and the chapter's lock still
 * agree afterwards. The tests of random draws instead run separate processes over copies of one
 * saved folder.
 */
#include <fstream>
#include <set>

#include "Classes/BlockedFile.h"
#include "Classes/Menu/MenuTest.h"
#include "Common/ChildProcess.h"
#include "Core/Format.h"
#include "DataModule/Archive/PackFiles.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Json.h"
#include "Files/Files.h"
#include "Menu/Select/SelectScene.h"
#include "Menu/Select/StageLayer.h"
#include "Network/ZoNetworkManager.h"
#include "Play/PlayManager/PlayManager.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

using namespace testing;

// Stage indices run from 0: 0 to 11 are normal, 12 is the boss, 13 to 16 are hard and 17 is the
// hard boss, so a chapter has 18 stages in three rows of six.
constexpr int kBoss = 12;
constexpr int kHardBoss = 17;

/// Five full chapters, whatever stages the game has. A new wallet (100 coins) can pay for the second more than once, so
/// that a second charge would show, but cannot pay for the third.
class SelectTest : public MenuTest {
protected:
    // Runs before any test body, and so before the launch that reads the map list. A later change
    // to the list would need another launch to be seen.
    SelectTest() {
        Json::Value table = json::parse(readTextFile(*package / "data/MapList.json").value()).value();
        for (int i = 0; i < 5; ++i) {
            Json::Value& chapter = table["chapterList"][i];
            chapter["unlockStarCount"] = 5 * i;
            // The prices are 0, 30, 120, 270 and 480. A wallet of 100 covers the second chapter
            // three times over, but not the third.
            chapter["unlockCandyCount"] = 30 * i * i;
            // A copy, not a reference: the loop below writes to this same array, stage 0 included.
            // Each stage is then the first one with only its tag changed.
            const Json::Value first = chapter["stageList"][0];
            for (int stage = 0; stage <= kHardBoss; ++stage) {
                chapter["stageList"][stage] = first;
                chapter["stageList"][stage]["tag"] = stage < kBoss        ? STAGE_TAG_NORMAL
                                                     : stage == kBoss     ? STAGE_TAG_BOSS
                                                     : stage == kHardBoss ? STAGE_TAG_HARD_BOSS
                                                                          : STAGE_TAG_HARD;
            }
        }
        replaceInPackage("data/MapList.json", json::toStyledText(table));
    }

    // Stops short of the selection, unlike launchOnSelection, so that a test can set up progress
    // before enter() shows it.
    void start(Size window = {960, 640}) {
        launch({.size = window});
        game->prepare();
        menu::progress().setDailyBonusCleared();
    }
    // Records a result without playing the stage, then has the locks worked out anew from the
    // records. Grades count in half stars: 6 is three full stars, and the default of 1 is half a
    // star.
    static void clear(int chapter, int stage, int halfStars = 1) {
        menu::progress().updateStageRecord(chapter, stage, 0, halfStars);
        PlayManager::get()->updateStageLockState();
    }
    // Sets the unlock flags alone: no stage gets a record or stars, and no coins are spent. Tests
    // that need grades call clear() as well.
    static void openAllChapters() {
        for (int chapter = 0; chapter < 5; ++chapter) {
            menu::progress().setChapterUnLock(chapter);
            for (int stage = 0; stage <= kHardBoss; ++stage) menu::progress().setStageUnLock(chapter, stage);
        }
    }

    /// What a new wallet keeps once it has paid for the second chapter.
    static int balanceAfterTheSecond() {
        // The price is read from the running game, so a game must be launched first. With the list
        // above this gives 100 - 30 = 70; a second charge would leave 40.
        constexpr int kNewWallet = 100;
        return kNewWallet - PlayManager::get()->getChapterObject(1)->unlockCandyCount;
    }

    // Also called while the selection is already open, so that it shows progress set since the
    // last visit and starts again from its opening page.
    void enter() { game->screen(SCENE_SELECT); }
    // The wait gives the slide time to end. Without it the next tap could land in the middle of
    // the slide, which AnInterruptedSlideOrSwipeStillSettles does on purpose.
    void next() {
        game->tapFrame("Chapter_scroll_right.png");
        game->wait(0.6);
    }
    // Six buttons to a row, 120 apart, with each later row 123 lower in y. Stage 14 is column 2 of
    // row 2: x = 180 + 240 = 420 and y = 423 - 246 = 177. The wanted chapter must already be on
    // screen.
    void tapStage(int stage) { game->tap(180 + 120 * (stage % 6), 423 - 123 * (stage / 6)); }
    /// With the first chapter cleared, the player pays for the second, and the spend goes out unanswered yet.
    void sendPaymentForTheSecondChapter() {
        start();
        clear(0, kBoss);
        enter();
        next();
        game->tapFrame("Unlock.png");
        game->tapFrame("Ok.png");
    }
    // The first tap brings up the offer and the second accepts it. The wait lets the service
    // answer, where sendPaymentForTheSecondChapter stops right after the tap.
    void buy() {
        game->tapFrame("Unlock.png");
        game->tapFrame("Ok.png");
        game->wait(0.2);
    }

    /// Where the save of that document writes first, so that it alone cannot be saved.
    std::unique_ptr<BlockedFile> blockSave(const std::string& archive) {
        // A save goes to the archive's name with "tmp" added and is then renamed, so holding that
        // one name stops one document while the others still save. The caller keeps the returned
        // blocker, and lifts it when saving should work again.
        return std::make_unique<BlockedFile>(game->dataDir() + "/Nubbo/Data/" + archive + "tmp");
    }
    // Waits between entering and paging, so that a spend left from the last run can be sent again
    // and answered before the second chapter is looked at.
    void comeBackToTheSecondChapter() {
        game->relaunch();
        game->prepare();
        menu::progress().setDailyBonusCleared();
        enter();
        game->wait(0.2);
        next();
    }

    /// What the selection screen shows as a separate launch enters it, each over the player's folder as it was left
    /// in `home`.
    Json::Value selectionOfALaunch(unsigned seed) {
        // Each launch plays its own copy, which goes away on return. What one launch saves can
        // then neither reach the next nor change `home`.
        const tools::TempDir played;
        // Without the recursive option the subfolders would be skipped, and the saves lie in
        // Nubbo/Data.
        std::filesystem::copy(home.path(), played.path(), std::filesystem::copy_options::recursive);
        std::ofstream(played / "script") << "screen SCENE_SELECT\nwait 1.5\ndump\n";
        tools::ChildProcess launch({tools::programPath("nubbo-drive"), "--no-picture", "--seed", std::to_string(seed),
                                    "--package", package->path(), "--data-dir", played.path(), played / "script"});
        const std::optional<std::string> dump = launch.readLine();
        EXPECT_EQ(launch.wait(), 0) << seed << launch.output();
        // With no line, or one that is not JSON, the result has no frames and no texts. The
        // caller's own expectations then fail, rather than the parsing.
        return json::parse(dump.value_or("{}")).value_or(Json::Value());
    }

    /// The name and the strip must agree.
    void expectSettledOn(int chapter) {
        // Long enough for a slide to end, so that the position below is the resting one. Frame
        // names count chapters from 1, hence the added one.
        game->wait(1.5);
        EXPECT_TRUE(shows(format("Chapter_name_eng_%02d.png", chapter + 1)));
        for (const auto& layer : Director::get().getRunningScene()->getChildren()) {
            for (const auto& child : layer->getChildren()) {
                if (!dynamic_cast<StageLayer*>(child.get())) continue;
                // One page is 960 units wide before scaling, and the strip moves left: at a scale
                // of 1, chapter 2 rests at x = -1920.
                EXPECT_NEAR(child->getX(), -960.0 * chapter * posScale(), 0.1);
                return;
            }
        }
        // Reached only when no StageLayer was found, so a changed scene tree cannot let the check
        // pass without having compared anything.
        ADD_FAILURE() << "there is no strip";
    }

    /// A player's folder, which this process makes and separate launches play.
    const tools::TempDir home;
};

TEST_F(SelectTest, ASwipeAlwaysSettlesOnAPage) {
    // Each swipe goes on from the page where the one before it ended. 49 units fall back and 50
    // turn the page, either way. A long drag can pass several pages, as -1000 goes from 1 to 3,
    // and the ends hold: -300 on the last page stays on 4, and 4000 stops at 0.
    const struct {
        float distance;
        int chapter;
    } swipes[] = {{200, 0},   {-49, 0},  {-50, 1},  {49, 1}, {-960, 2}, {960, 1},
                  {-1000, 3}, {-960, 4}, {-300, 4}, {50, 3}, {4000, 0}};
    // Three shapes of window, 3:2, 5:3 and 4:3, since the resting position depends on the scale.
    // Every pass launches anew, so the swipes begin at chapter 0 again.
    for (const Size window : {Size{960, 640}, {800, 480}, {1024, 768}}) {
        start(window);
        openAllChapters();
        enter();
        for (const auto& [distance, chapter] : swipes) {
            SCOPED_TRACE(format("%.0f at %.0f", distance, window.width));
            // From a button, which the drag must not press.
            drag({420, 300}, {420 + distance, 300});
            expectSettledOn(chapter);
        }
    }
}

TEST_F(SelectTest, AnInterruptedSlideOrSwipeStillSettles) {
    start();
    openAllChapters();
    enter();
    game->tapFrame("Chapter_scroll_right.png");
    // Five steps leave the slide under way when the tap lands. The tap must neither stop the strip
    // between pages nor send it back.
    game->step(5);
    game->tap(480, 40);
    expectSettledOn(1);

    // The finger moves 280 to the left, far past the 50 that turn a page, but is never lifted
    // before the game goes to the background. The strip must return to chapter 1 and not go on to
    // 2.
    game->down(0, 480, 40);
    game->move(0, 200, 40);
    game->step();
    game->background();
    game->foreground();
    expectSettledOn(1);
}

TEST_F(SelectTest, EachKindOfButtonLeadsItsOwnWay) {
    // Both kinds of boss lead to the scene before the boss, a normal and a hard stage open
    // directly, and the very first stage shows the chapter's opening.
    const std::tuple<int, int, SceneState> cases[] = {{0, 0, SCENE_CUT_CHAPTER_OPENING},
                                                      {1, 5, SCENE_NORMAL_STAGE},
                                                      {0, kBoss, SCENE_CUT_BEFORE_BOSS},
                                                      {2, 14, SCENE_NORMAL_STAGE},
                                                      {0, kHardBoss, SCENE_CUT_BEFORE_BOSS}};
    for (const auto& [chapter, stage, screen] : cases) {
        // A tap leaves the selection, so every case starts from a new launch.
        start();
        openAllChapters();
        enter();
        for (int page = 0; page < chapter; ++page) next();
        tapStage(stage);
        EXPECT_EQ(game->scene(), screen) << stage;
        EXPECT_EQ(PlayManager::get()->getCurrentChapterID(), chapter);
        EXPECT_EQ(PlayManager::get()->getCurrentStageID(), stage);
    }
}

TEST_F(SelectTest, LockedStagesExplainThemselvesExceptTheHardOnes) {
    start();
    enter();
    for (const auto& [stage, explains] : {std::pair{1, true}, {kBoss, true}, {13, false}, {kHardBoss, false}}) {
        tapStage(stage);
        EXPECT_EQ(says("MessageStageLocked"), explains) << stage;
        EXPECT_EQ(game->scene(), SCENE_SELECT);
        // Closes the alert, which would otherwise still be up for the next stage and make a silent
        // one seem to explain itself.
        if (explains) game->tapFrame("Ok.png");
    }
}

TEST_F(SelectTest, ButtonsShowTheirGradesInHalfStars) {
    start();
    for (const auto& [stage, halfStars] : {std::pair{0, 6}, {1, 3}, {2, 1}}) clear(0, stage, halfStars);
    enter();
    // Grades of 6, 3 and 1 half stars draw 3 + 1 + 0 full stars and 0 + 1 + 1 halves. Together
    // they are 10 halves, the 5 stars of the total.
    EXPECT_EQ(count("Stage_button_star_full.png"), 4);
    EXPECT_EQ(count("Stage_button_star_half.png"), 2);
    EXPECT_THAT(game->texts(), Contains("005"));
}

TEST_F(SelectTest, AChapterIsShutUntilTheBossBeforeIsBeatenAndSaysSoOnce) {
    start();
    enter();
    next();
    ASSERT_TRUE(says("MessageChapterLocked"));
    game->tapFrame("Ok.png");
    next();
    // The third chapter asks for 5 * 2 = 10 stars, so this text shows that the second tap moved on
    // from the second chapter.
    EXPECT_THAT(game->texts(), Contains("10"));

    // None of these may act over a shut chapter. Back, for one, would leave for SCENE_MAIN, as it
    // does at the end, once the first chapter is in view.
    for (const char* button : {"Unlock_inact.png", "Shop_02.png", "Option_01.png", "Back.png"}) game->tapFrame(button);
    tapStage(0);
    EXPECT_FALSE(shows("Ok.png") || shows("X.png"));
    EXPECT_EQ(game->scene(), SCENE_SELECT);

    drag({20, 40}, {1900, 40});
    expectSettledOn(0);
    game->tapFrame("Back.png");
    EXPECT_EQ(game->scene(), SCENE_MAIN);
}

TEST_F(SelectTest, StarsOpenAChapter) {
    start();
    // The second chapter needs 5 stars, or 10 halves. 6 + 3 = 9 falls one half short; raising
    // stage 0 to 4 makes exactly 10 and opens it without coins.
    clear(0, kBoss, 6);
    clear(0, 0, 3);
    enter();
    next();
    EXPECT_TRUE(shows("Chapter_lock.png"));

    clear(0, 0, 4);
    enter();
    next();
    EXPECT_FALSE(shows("Chapter_lock.png"));
}

TEST_F(SelectTest, CoinsOpenAChapterAndARefusalLeavesItLocked) {
    start();
    clear(0, kBoss);
    enter();
    next();
    buy();
    EXPECT_FALSE(shows("Chapter_lock.png"));
    EXPECT_EQ(menu::inventory().getTotalCoinCount(nullptr), 70) << "paid once";

    game->kill();
    game->relaunch();
    game->prepare();
    EXPECT_TRUE(menu::progress().isStageUnLock(1, 0));
    menu::progress().setDailyBonusCleared();
    // The boss of the second chapter must be beaten before the third can be offered. Its price of
    // 120 is more than the 70 left.
    clear(1, kBoss);
    enter();
    next();
    next();
    // First the service refuses; after that the game knows the balance itself.
    for (int attempt = 0; attempt < 2; ++attempt) {
        buy();
        EXPECT_TRUE(says("MessageBuyFailedCoin"));
        game->tapFrame("Ok.png");
        EXPECT_TRUE(shows("Chapter_lock.png"));
    }
    EXPECT_FALSE(menu::progress().isChapterUnLock(2));
}

TEST_F(SelectTest, AChapterPaidForJustBeforeAKillOpensOnTheNextVisit) {
    sendPaymentForTheSecondChapter();
    // Guards the test itself: had the answer already come, the kill would no longer fall between
    // payment and unlock.
    ASSERT_FALSE(ZoNetworkManager::get()->isIdle()) << "the spend is on its way";
    game->killBeforeAnswers();

    game->relaunch();
    game->prepare();
    // Launching alone does not settle a left-over spend; entering the selection below does.
    EXPECT_FALSE(menu::progress().isChapterUnLock(1)) << "nothing came of it yet";
    menu::progress().setDailyBonusCleared();
    enter();
    game->wait(0.2);
    next();
    EXPECT_FALSE(shows("Chapter_lock.png"));
    EXPECT_EQ(menu::inventory().getTotalCoinCount(nullptr), balanceAfterTheSecond()) << "paid once";

    game->kill();
    game->relaunch();
    game->prepare();
    EXPECT_TRUE(menu::progress().isStageUnLock(1, 0));
    EXPECT_FALSE(menu::inventory().getPendingSpend());
    // Asks for the balance, which a new launch does not know yet. The call after the wait reads
    // the answer, so it would show a second charge made by the service.
    menu::inventory().getTotalCoinCount(nullptr);
    game->wait(0.2);
    EXPECT_EQ(menu::inventory().getTotalCoinCount(nullptr), balanceAfterTheSecond());
}

TEST_F(SelectTest, AChapterPaidForWhileItCannotBeSavedKeepsItsSpendOnDiskAndOpensOnTheNextVisit) {
    start();
    clear(0, kBoss);
    enter();
    next();
    // Only the progress is blocked, so the spend can be recorded and paid while the unlock lives
    // in memory alone. The kill then loses the unlock, and the pending spend has to bring it back.
    auto blocker = blockSave(kProgressArchive);
    buy();
    EXPECT_FALSE(shows("Chapter_lock.png"));
    EXPECT_TRUE(says("MessageSaveFailed"));
    game->kill();

    // Lifted before the relaunch, so that this time the unlock can be saved. The repeated spend
    // must not be charged again: 70 remain, not 40.
    blocker->lift();
    comeBackToTheSecondChapter();
    EXPECT_FALSE(shows("Chapter_lock.png"));
    EXPECT_EQ(menu::inventory().getTotalCoinCount(nullptr), balanceAfterTheSecond()) << "paid once";
}

TEST_F(SelectTest, ASpendWhoseRecordCannotBeSavedIsNotSent) {
    start();
    clear(0, kBoss);
    enter();
    next();
    // The pending spend is kept in the inventory document. It has to be on disk before the request
    // goes out, or a kill in between could take the coins and leave no trace of what they were
    // for.
    auto blocker = blockSave(kInventoryArchive);
    game->tapFrame("Unlock.png");
    game->tapFrame("Ok.png");
    EXPECT_TRUE(ZoNetworkManager::get()->isIdle());
    EXPECT_TRUE(says("MessageSaveFailed"));
    // The save's alert is shown once a launch; the reason stays with the spend.
    EXPECT_TRUE(says("MessageUseCoinNotSaved"));
    EXPECT_FALSE(says("MessageServer_UseCoinFailed")) << "the wallet was never asked";
    EXPECT_FALSE(menu::inventory().getPendingSpend());
    // Space comes back before the game ends: what is saved then must not bring back the spend that was never sent.
    blocker->lift();
    EXPECT_TRUE(menu::progress().save());
    game->killBeforeAnswers();

    comeBackToTheSecondChapter();
    EXPECT_FALSE(menu::inventory().getPendingSpend());
    EXPECT_TRUE(shows("Chapter_lock.png"));
    menu::inventory().getTotalCoinCount(nullptr);
    game->wait(0.2);
    EXPECT_EQ(menu::inventory().getTotalCoinCount(nullptr), 100) << "nothing was spent";
}

TEST_F(SelectTest, ALeftOverSpendWaitsForTheServiceAndARefusalDropsIt) {
    sendPaymentForTheSecondChapter();
    game->killBeforeAnswers();
    // A new launch that goes straight to the selection, where a left-over spend is sent again.
    const auto comeBack = [this] {
        game->relaunch();
        game->prepare();
        menu::progress().setDailyBonusCleared();
        enter();
        game->wait(0.2);
    };

    // Kept so that the real service can be put back after the launches without one.
    const std::string service = platform().settings["service"];
    useService(tools::kNoService);
    game->relaunch();
    enter();
    game->wait(0.2);
    EXPECT_TRUE(menu::inventory().getPendingSpend()) << "kept for when the service can be reached";
    EXPECT_FALSE(menu::progress().isChapterUnLock(1));
    game->screen(SCENE_SHOP);
    game->wait(0.2);
    EXPECT_TRUE(menu::inventory().getPendingSpend());

    useService(service);
    comeBack();
    EXPECT_FALSE(menu::inventory().getPendingSpend());
    EXPECT_TRUE(menu::progress().isChapterUnLock(1));
    EXPECT_EQ(menu::inventory().getTotalCoinCount(nullptr), balanceAfterTheSecond());

    // A spend that the service never made, and turns down now, is dropped without its goods.
    menu::inventory().getPendingSpend() = CoinSpend{CoinSpend::Kind::ChapterUnlock, 2, 1000, std::string(32, 'e')};
    // Saved before the kill, since only what is on disk reaches the next launch. Its 1000 coins
    // are far more than the 70 left, so the service refuses.
    menu::inventory().save();
    game->kill();
    comeBack();
    EXPECT_FALSE(menu::inventory().getPendingSpend());
    EXPECT_FALSE(menu::progress().isChapterUnLock(2));
    EXPECT_EQ(menu::inventory().getTotalCoinCount(nullptr), 0) << "the balance is still to be asked for";
    // One more launch shows that the refused spend is gone from the disk too, not just from
    // memory.
    game->relaunch();
    EXPECT_FALSE(menu::inventory().getPendingSpend());
}

TEST_F(SelectTest, WithoutTheServiceAChapterCannotBeBought) {
    start();
    clear(0, kBoss);
    useService(tools::kNoService);
    game->relaunch();
    enter();
    next();
    buy();
    EXPECT_TRUE(says("MessageServer_UseCoinFailed"));
    EXPECT_FALSE(menu::progress().isChapterUnLock(1));
}

TEST_F(SelectTest, NoChapterIsBoughtWhileAnOlderSpendIsUnsettled) {
    start();
    clear(0, kBoss);
    // Left by an earlier run; it is more than the wallet holds, so the service will turn it down.
    menu::inventory().getPendingSpend() = CoinSpend{CoinSpend::Kind::ChapterUnlock, 2, 1000, std::string(32, 'e')};
    menu::inventory().save();
    const std::string service = platform().settings["service"];
    useService(tools::kNoService);
    game->relaunch();
    enter();
    game->wait(0.2);
    next();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The older spend is sent again in vain, and the unlock is not even offered.
        game->tapFrame("Unlock.png");
        // Waits for the message rather than a fixed time, as the older spend has to fail first. A
        // missing Cancel.png then shows that no offer was made.
        untilMessage("MessageServer_UseCoinFailed");
        EXPECT_FALSE(shows("Cancel.png"));
        game->tapFrame("Ok.png");
        EXPECT_TRUE(shows("Chapter_lock.png"));
    }
    ASSERT_TRUE(menu::inventory().getPendingSpend());
    // Subject 2 is still the older spend. There is room for one pending spend only, so buying
    // chapter 1 now would have overwritten it.
    EXPECT_EQ(menu::inventory().getPendingSpend()->subject, 2);

    useService(service);
    game->relaunch();
    game->prepare();
    menu::progress().setDailyBonusCleared();
    enter();
    game->wait(0.2);
    EXPECT_FALSE(menu::inventory().getPendingSpend()) << "turned down as the selection opened";
    next();
    buy();
    EXPECT_FALSE(shows("Chapter_lock.png"));
    EXPECT_EQ(menu::inventory().getTotalCoinCount(nullptr), balanceAfterTheSecond());
}

TEST_F(SelectTest, ABeatenBossLeadsOnAndTheLastOneBackToTheStart) {
    start();
    openAllChapters();
    menu::progress().setShopTutorialDone();
    enter();
    // Beating the boss of chapter 1 leads on to 2; chapter 4 is the last, so it leads to 0. Both
    // the current chapter and the flag must be set before enter().
    for (const auto& [beaten, shown] : {std::pair{1, 2}, {4, 0}}) {
        PlayManager::get()->setCurrentChapterID(beaten);
        SelectScene::setIsBossClear(true);
        enter();
        expectSettledOn(shown);
    }

    // Nothing of this outlives the game.
    SelectScene::setIsBossClear(true);
    game->relaunch();
    EXPECT_FALSE(SelectScene::getFirstRunDone());
    enter();
    expectSettledOn(0);
}

TEST_F(SelectTest, ALaunchOpensOnTheDailyBonus) {
    start();
    openAllChapters();
    std::set<int> chapters;
    // The draw may repeat a chapter, so days pass until two different ones have come up, at most
    // 30. The time is skipped before the relaunch, because start() has cleared the bonus of the
    // first day.
    for (int day = 0; day < 30 && chapters.size() < 2; ++day) {
        game->skipTime(24 * 60 * 60);
        game->relaunch();
        enter();
        expectSettledOn(menu::progress().getDailyChapterID());
        chapters.insert(menu::progress().getDailyChapterID());
        ASSERT_EQ(count("Stage_button_backlight.png"), 1);
    }
    EXPECT_THAT(chapters, SizeIs(2));
}

// Each launch is a process of its own, as a player's is: nothing of the last one's dice can carry over, and the same
// start time draws the same again.
TEST_F(SelectTest, SeparateLaunchesDrawTheirOwnDailyBonus) {
    launch({.dataDir = home.path()});
    game->prepare();
    for (int chapter = 0; chapter < 3; ++chapter) {
        menu::progress().setChapterUnLock(chapter);
        // Only three chapters are open, with six stages each, so the bonus can fall on none but
        // the first three names expected below.
        for (int stage = 0; stage < 6; ++stage) menu::progress().setStageUnLock(chapter, stage);
    }
    ASSERT_TRUE(menu::progress().save());
    // Ends this game once its progress is saved, before the separate launches copy the folder.
    game.reset();

    const auto chapterOpenedAt = [this](unsigned seed) {
        const Json::Value shown = selectionOfALaunch(seed);
        std::vector<std::string> names;
        for (const Json::Value& frame : shown["frames"]) {
            if (frame.asString().starts_with("Chapter_name_eng_")) names.push_back(frame.asString());
        }
        // A screen with no chapter name, or caught between two, gives a text that matches none of
        // the expected names.
        return names.size() == 1 ? names[0] : "(none or several)";
    };
    std::set<std::string> opened;
    for (const unsigned seed : {11u, 222u, 3333u, 44444u, 1700000000u}) {
        const std::string name = chapterOpenedAt(seed);
        EXPECT_THAT(name, AnyOf("Chapter_name_eng_01.png", "Chapter_name_eng_02.png", "Chapter_name_eng_03.png"));
        opened.insert(name);
    }
    EXPECT_THAT(opened, SizeIs(Ge(2)));
    EXPECT_EQ(chapterOpenedAt(222), chapterOpenedAt(222));
}

TEST_F(SelectTest, SeparateLaunchesOfferBySeparateDice) {
    launch({.dataDir = home.path()});
    game->prepare();
    menu::progress().setShopTutorialDone();
    menu::progress().setDailyBonusCleared();
    ASSERT_TRUE(menu::progress().save());
    const std::string sale = systemMessage("MessageSale");
    std::vector<std::string> upgrades;
    for (const char* key : {"MessageUpgradeTank", "MessageUpgradeRocket", "MessageUpgradeVision"}) {
        upgrades.push_back(systemMessage(key));
    }

    // Launches a few seconds apart, on one day: about one in five offers the sale.
    const auto offersOfLaunches = [this](const std::vector<std::string>& offers) {
        // A multiset, because every launch that makes an offer has to count. Two launches with the
        // same offer are two entries, where a set would keep one.
        std::multiset<std::string> made;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            const Json::Value shown = selectionOfALaunch(seed);
            for (const Json::Value& text : shown["texts"]) {
                if (std::ranges::count(offers, text.asString()) > 0) made.insert(text.asString());
            }
        }
        return made;
    };
    // Neither none nor all of the 20 launches may offer the sale: either would mean that the seed
    // has no effect on the dice.
    EXPECT_THAT(offersOfLaunches({sale}).size(), AllOf(Gt(0), Lt(20)));

    // With every upgrade within reach, the first offer of each launch is one of them.
    openAllChapters();
    for (int chapter = 0; chapter < 5; ++chapter) {
        for (int stage = 0; stage <= kBoss; ++stage) clear(chapter, stage, 6);
    }
    menu::progress().increaseCandy(1000000);
    ASSERT_TRUE(menu::progress().save());
    game.reset();
    const std::multiset<std::string> suggested = offersOfLaunches(upgrades);
    // One offer for each of the 20 launches, and below at least two different ones among them.
    EXPECT_EQ(suggested.size(), 20);
    EXPECT_THAT(std::set<std::string>(suggested.begin(), suggested.end()), SizeIs(Ge(2)));
}

TEST_F(SelectTest, TheShopTutorialLeavesOnlyTheShopButton) {
    start();
    clear(0, 3);
    enter();
    ASSERT_TRUE(says("MessageShopTutorial1"));
    // None of these taps may do anything during the tutorial. The drag of 300 to the left would
    // otherwise turn the page.
    for (const char* button : {"Chapter_scroll_right.png", "Option_01.png", "Back.png"}) game->tapFrame(button);
    tapStage(0);
    drag({600, 40}, {300, 40});
    expectSettledOn(0);
    EXPECT_FALSE(shows("X.png"));

    game->tapFrame("Shop_02.png");
    EXPECT_EQ(game->scene(), SCENE_SHOP);
    EXPECT_TRUE(GameManager::isShopTutorialIng);
}

TEST_F(SelectTest, AnAcceptedOfferLeadsToTheShop) {
    start();
    menu::progress().setShopTutorialDone();
    // The offer is drawn anew at each visit. At about one in five, 100 visits without it have a
    // chance of 0.8^100, or about 2 in 10 billion.
    for (int visit = 0; visit < 100 && !says("MessageSale"); ++visit) enter();
    game->tapFrame("Ok.png");
    EXPECT_EQ(game->scene(), SCENE_SHOP);
}

TEST_F(SelectTest, AnAcceptedUpgradeLeadsToTheShopsUpgrades) {
    start();
    menu::progress().setShopTutorialDone();
    openAllChapters();
    for (int chapter = 0; chapter < 5; ++chapter) {
        for (int stage = 0; stage <= kBoss; ++stage) clear(chapter, stage, 6);
    }
    menu::progress().increaseCandy(1000000);
    const auto offered = [this] {
        return says("MessageUpgradeTank") || says("MessageUpgradeRocket") || says("MessageUpgradeVision");
    };
    for (int visit = 0; visit < 100 && !offered(); ++visit) enter();
    ASSERT_TRUE(offered());
    // Drops what was tracked on the way here, so that the events checked at the end come from
    // accepting the offer.
    game->java().forgetCalls();
    game->tapFrame("Ok.png");

    EXPECT_EQ(game->scene(), SCENE_SHOP);
    game->wait(1);
    EXPECT_TRUE(shows("Store_tab_upgrade_push.png")) << testing::PrintToString(game->frames());
    EXPECT_THAT(game->java().callsTo("trackEvent"), Contains(IsSupersetOf({"promote", "upg_ok"})));
}

// The alert comes with the selection, before it shows; the offer comes once it has, and is drawn under the alert.
TEST_F(SelectTest, TheSaveAlertOverAnUpgradeOfferTakesItsOwnTapAndOpensNoShop) {
    for (const auto& [where, at] : kSaveAlertOkTaps) {
        SCOPED_TRACE(where);
        start();
        enter();
        menu::progress().setShopTutorialDone();
        openAllChapters();
        for (int stage = 0; stage <= kBoss; ++stage) clear(0, stage, 6);
        game->screen(SCENE_SHOP);
        // Now an upgrade is within reach, and the bag cannot be saved as the shop is left.
        menu::progress().increaseCandy(1000000);
        // Blocks the inventory document and stays until the end of this pass, so the save fails as
        // the shop is left.
        const BlockedFile blocker(game->dataDir() + "/Nubbo/Data/dataFile3.zoztmp");
        // The shop keeps the screen locked until the balance is there, so Back is pressed only
        // after that.
        game->until("the coin balance", [] { return !GameManager::get()->isScreenLocked(); });
        game->back();
        game->until(SCENE_SELECT);
        // The Cancel button belongs to the offer, so from here both the offer and the alert above
        // it are up.
        game->untilFrame("Cancel.png");
        ASSERT_TRUE(says("MessageSaveFailed"));

        game->tap(at.x, at.y);
        EXPECT_FALSE(says("MessageSaveFailed"));
        // The offer's picture is still there, so the tap closed the alert alone. The left end of
        // the alert's OK lies over the offer's own OK, where a tap passed through would open the
        // shop.
        EXPECT_EQ(countStartingWith("UI_store_item_upgrade_"), 1) << "neither accepted nor refused";
        game->wait(1);
        EXPECT_EQ(game->scene(), SCENE_SELECT);

        // With the alert gone, the offer takes taps again. This shows that it was only covered
        // before, and not dead.
        game->tap(kOfferOk.x, kOfferOk.y);
        EXPECT_EQ(game->scene(), SCENE_SHOP);
    }
}

}  // namespace
}  // namespace nubbo
