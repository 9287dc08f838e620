/*
 * Drives the whole game through its title scene and checks what a player meets there: the id
 * request, the alerts when the service fails, the event, the rating offer, the buttons, the idle
 * animation and the endless setting. A test launches the game, waits for a scene, message or
 * frame, taps, then looks at what is drawn, saved or called on the Java side. The player's data
 * outlives relaunch(), so what one launch stored decides what the next one shows. Failures are
 * staged by pointing the game at a HostileServer, which gives 404 until told otherwise, or by
 * blocking a file the game must write.
 */
#include <fstream>
#include <set>

#include "Classes/BlockedFile.h"
#include "Classes/Menu/MenuTest.h"
#include "Classes/Network/HostileServer.h"
#include "Common/ChildProcess.h"
#include "DataModule/Json.h"
#include "Menu/Title/IdleSequence.h"

namespace nubbo {
namespace {

using namespace testing;

class TitleTest : public MenuTest {
protected:
    // The play button's frame stands for a finished title: alerts that hold up the start must be
    // answered before this wait can end.
    void untilMenu() { game->untilFrame("Main_play.png"); }
    void launchToMenu(tools::DriveOptions options = {}) {
        launch(std::move(options));
        untilMenu();
    }

    // Stops at the scene, not at the menu, because the alerts that a failing service brings come
    // before the play button. The service is switched first so that the new launch starts with it.
    void relaunchWith(const std::string& service) {
        useService(service);
        game->relaunch();
        game->until(SCENE_MAIN);
    }
    void answer(const std::string& messageKey, const std::string& button) {
        untilMessage(messageKey);
        game->tapFrame(button);
    }

    HostileServer server;
};

TEST_F(TitleTest, OnlyTheFirstLaunchAsksForAnId) {
    launchToMenu();
    const std::string id = GameManager::get()->getUniqueID();
    // The call record runs on across relaunch(), so a size of 1 after the second launch means that
    // launch saved no id.
    EXPECT_THAT(game->java().callsTo("saveUniqueID"), ElementsAre(ElementsAre(id)));
    EXPECT_EQ(countStartingWith("Notice_badge_"), 1) << "the shop has just been filled";

    game->relaunch();
    untilMenu();
    EXPECT_EQ(GameManager::get()->getUniqueID(), id);
    EXPECT_THAT(game->java().callsTo("saveUniqueID"), SizeIs(1));
    EXPECT_EQ(countStartingWith("Notice_badge_"), 0);
}

TEST_F(TitleTest, AFirstLaunchWithoutTheServiceSaysSoAndRetries) {
    launch({.service = server.address()});
    game->until(SCENE_MAIN);
    untilMessage("MessageServer_Failed_FirstRun");
    // The back key must not dismiss this alert, as the game has no id to go on with.
    game->back();
    EXPECT_TRUE(says("MessageServer_Failed_FirstRun"));

    // The path answered 404 so far. With an answer set, Ok sends the second id request and gets
    // through, while the notice list still fails: Ok repeats it and Cancel gives up, which makes
    // two requests for each path.
    server.answer("/auth/get_unique_id/", R"({"success": {"id": "0123456789abcdef"}})");
    game->tapFrame("Ok.png");
    answer("MessageServer_Failed_Notice", "Ok.png");
    answer("MessageServer_Failed_Notice", "Cancel.png");
    EXPECT_THAT(game->java().callsTo("saveUniqueID"), ElementsAre(ElementsAre("0123456789abcdef")));

    // Without a shop pack there is no going on offline either.
    game->untilFrame("Ok.png");
    // Cancel may or may not be on offer at this point. Once it is declined, the alert that remains
    // has to be one with Ok alone, and five more seconds must not bring up the play button.
    if (shows("Cancel.png")) game->tapFrame("Cancel.png");
    game->wait(5);
    EXPECT_TRUE(shows("Ok.png"));
    EXPECT_FALSE(shows("Cancel.png") || shows("Main_play.png"));
    EXPECT_THAT(server.requests(), Contains(StartsWith("/auth/get_unique_id/")).Times(2));
    EXPECT_THAT(server.requests(), Contains(StartsWith("/notice/list/")).Times(2));
}

TEST_F(TitleTest, AnIdThatCannotBeStoredIsSaidAndNoSaveIsSetAside) {
    // Declared before the blocker, so the folder is removed after the blocker is gone.
    const tools::TempDir data;
    // Where the new id is written before it takes the id's place.
    const BlockedFile blocker(data / "unique-idtmp");
    launch({.dataDir = data.path()});
    for (const int launchNumber : {1, 2}) {
        SCOPED_TRACE(launchNumber);
        game->until(SCENE_MAIN);
        untilMessage("MessageIdNotStored");
        EXPECT_EQ(GameManager::get()->getUniqueID(), "");
        // It asks again, and can still store nothing.
        game->tapFrame("Ok.png");
        untilMessage("MessageIdNotStored");
        // Each launch tries twice, once by itself and once after Ok, and the record spans both
        // launches: 2 calls after the first, 4 after the second.
        EXPECT_THAT(game->java().callsTo("saveUniqueID"), SizeIs(2 * launchNumber));
        EXPECT_FALSE(shows("Main_play.png"));
        if (launchNumber == 1) game->relaunch();
    }
    game->quit();
    std::vector<std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(data / "Nubbo/Data")) {
        saves.push_back(entry.path().filename());
    }
    // Exactly the three documents: a save that was set aside as unreadable would show up here as
    // an extra name.
    EXPECT_THAT(saves, UnorderedElementsAre("dataFile1.zoz", "dataFile2.zoz", "dataFile3.zoz"));
}

TEST_F(TitleTest, ALaterLaunchReachesTheMenuOfflineAndAsksOnlyOnce) {
    launchToMenu();
    relaunchWith(tools::kNoService);
    // The id is already stored, so the first alert is about the notices. Declining it leads to the
    // retry alert, where Ok asks again and Cancel goes on to the menu.
    answer("MessageServer_Failed_Notice", "Cancel.png");
    answer("MessageServer_Failed_Retry", "Ok.png");
    answer("MessageServer_Failed_Retry", "Cancel.png");
    untilMenu();
    game->back();  // the rating offer

    // On the way back from the select scene no alert is answered, so the play button must appear
    // without the service being asked about again.
    game->tapFrame("Main_play.png");
    game->until(SCENE_SELECT);
    game->back();
    untilMenu();
}

TEST_F(TitleTest, TheSecondLaunchOffersARatingThatPaysOnce) {
    launchToMenu();
    EXPECT_FALSE(says("MessageFiveStar"));
    game->relaunch();
    untilMenu();
    answer("MessageFiveStar", "Ok.png");
    EXPECT_TRUE(says("MessageFiveStarReceived"));
    EXPECT_THAT(game->java().callsTo("openURL"), ElementsAre(ElementsAre(GameManager::get()->getFiveStarURL())));

    // The mark that the offer was taken and its reward must both be on disk by now: the next
    // launch reads them back, makes no second offer and still counts 3000.
    game->kill();
    game->relaunch();
    untilMenu();
    EXPECT_FALSE(says("MessageFiveStar"));
    EXPECT_EQ(menu::progress().getTotalCandyCount(), 3000);
}

// The rating offer comes after the alert but is drawn under it: what shows on top must take the taps.
TEST_F(TitleTest, TheSaveAlertOverTheRatingOfferTakesItsOwnTapAndLeavesTheOfferToItsOwn) {
    for (const auto& [where, at] : kSaveAlertOkTaps) {
        SCOPED_TRACE(where);
        launchToMenu();
        game->relaunch();
        game->until(SCENE_MAIN);
        // Only the progress, which the offer saves as it is made, cannot be saved.
        const BlockedFile blocker(game->dataDir() + "/Nubbo/Data/dataFile2.zoztmp");
        // Both alerts are up from here on: making the offer triggers the save that the blocker
        // stops.
        untilMessage("MessageFiveStar");
        ASSERT_TRUE(says("MessageSaveFailed"));

        game->back();
        EXPECT_TRUE(says("MessageSaveFailed") && says("MessageFiveStar")) << "a one-button alert on top holds the key";
        // Tapped by position, since each alert has an Ok of its own and a frame name would not
        // tell them apart. The first tap may close the upper alert but must not reach the offer
        // below; the second, at the offer's own button, accepts it.
        game->tap(at.x, at.y);
        EXPECT_FALSE(says("MessageSaveFailed"));
        EXPECT_TRUE(says("MessageFiveStar")) << "neither accepted nor refused";
        EXPECT_THAT(game->java().callsTo("openURL"), IsEmpty());

        game->tap(kOfferOk.x, kOfferOk.y);
        EXPECT_TRUE(says("MessageFiveStarReceived"));
        EXPECT_THAT(game->java().callsTo("openURL"), SizeIs(1));
    }
}

TEST_F(TitleTest, AnEventComesBeforeTheRatingOfferAndOnceADay) {
    launchToMenu();
    // With the notice list answered, the first alert of an offline start does not come. Other
    // paths still give 404, hence the one retry alert to cancel in each round.
    server.answer("/notice/list/", R"({"list": [], "event": {"id": 7, "content": "/event.png", "link": ""}})");
    for (const bool isFirstToday : {true, false}) {
        relaunchWith(server.address());
        answer("MessageServer_Failed_Retry", "Cancel.png");
        untilMenu();
        // The first round spends the day's showing of the event, which keeps the rating offer
        // back. In the second the event stays away and the offer takes its turn.
        EXPECT_EQ(shows("X.png"), isFirstToday);
        EXPECT_EQ(says("MessageFiveStar"), !isFirstToday);
    }
}

TEST_F(TitleTest, TheButtonsWaitForTheTitleButTheBackKeyDoesNot) {
    launch();
    // A piece of the title is on screen but the play button is not awaited, so the tap lands while
    // the title is still being put together.
    game->untilFrame("main_title_gorvane_03.png");
    game->tap(480, 148);
    EXPECT_EQ(game->scene(), SCENE_MAIN);

    game->back();
    answer("MessageQuitGame", "Ok.png");
    game->step(2);
    EXPECT_FALSE(game->isRunning());
}

TEST_F(TitleTest, TheRolledColumnEndsInPlaceHoweverFastItIsTapped) {
    // The taps below use x = 900 in a window 800 wide, so they are given in the game's own
    // coordinates and not in window pixels.
    launchToMenu({.size = {800, 480}});
    // An even number of quick taps has to leave the column rolled up, and the three that follow,
    // an odd number, have to leave it out.
    for (int tap = 0; tap < 4; ++tap) game->tap(900, 84);
    game->wait(0.5);
    EXPECT_FALSE(shows("Notice.png"));

    for (int tap = 0; tap < 3; ++tap) game->tap(900, 84);
    game->wait(0.5);
    // These taps hit their buttons only if the column came to rest exactly in place, without drift
    // from the interrupted rolls.
    game->tap(900, 476);
    ASSERT_TRUE(shows("Popup_01_3.png"));
    game->back();
    EXPECT_FALSE(shows("Popup_01_3.png") || says("MessageQuitGame"));

    game->tap(900, 378);
    EXPECT_EQ(game->scene(), SCENE_NOTICE);
}

TEST_F(TitleTest, TheFaceAnswersAPokeAndPinkComesFromEachSideInTurn) {
    launchToMenu();
    game->tap(326, 150);
    EXPECT_TRUE(shows("main_eye_right_shake_00.png"));
    game->tap(757, 498);

    // Nothing for 5.9 seconds, then at most 6.6 more: 12.5 in all, the same upper bound that the
    // next test writes as 125 tenths.
    game->wait(5.9);
    EXPECT_EQ(countStartingWith("main_pink_"), 0);
    game->untilFrame("main_pink_right_05.png", 6.6);
    game->untilFrame("main_pink_left_05.png", 13.1);
    // The visitor from the right must be gone by the time the left one is here.
    EXPECT_EQ(countStartingWith("main_pink_"), 1);
    game->untilFrame("main_mouth_13.png");
}

// Each launch is a process of its own, and Pink keeps to no timetable that a launch could learn from the last.
TEST_F(TitleTest, SeparateLaunchesWaitTheirOwnTimeForPink) {
    const tools::TempDir home;
    launch({.dataDir = home.path()});
    untilMenu();
    // Marked as taken and saved, so that no rating offer stands over the menu in the launches
    // below.
    menu::progress().setRequestStarRatingTaken();
    ASSERT_TRUE(menu::progress().save());
    // The game in this process has to end before others run on the same data folder.
    game.reset();

    std::string script = "until SCENE_MAIN 60\n";
    // One dump per tenth of a second for 20 seconds, well past the longest wait allowed. The line
    // number of a dump therefore serves as its time.
    for (int tenth = 0; tenth < 200; ++tenth) script += "wait 0.1\ndump\n";
    std::ofstream(home / "script") << script;
    // In tenths of a second from the menu.
    const auto pinksFirstVisitAt = [&](unsigned seed) {
        tools::ChildProcess launch({tools::programPath("nubbo-drive"), "--no-picture", "--seed", std::to_string(seed),
                                    "--package", package->path(), "--data-dir", home.path(), home / "script"});
        std::optional<int> menu;
        for (int tenth = 0; const std::optional<std::string> line = launch.readLine(); ++tenth) {
            const Json::Value dump = json::parse(*line).value_or(Json::Value());
            for (const Json::Value& frame : dump["frames"]) {
                if (!menu && frame.asString() == "Main_play.png") menu = tenth;
                // With the play button first seen in dump 3 and Pink in dump 78, the result is 75,
                // or 7.5 seconds. If Pink stays away, the -1 below fails the lower bound of 60.
                if (menu && frame.asString().starts_with("main_pink_")) return tenth - *menu;
            }
        }
        EXPECT_EQ(launch.wait(), 0) << launch.output();
        return -1;
    };
    std::set<int> waits;
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        const int wait = pinksFirstVisitAt(seed);
        EXPECT_THAT(wait, AllOf(Ge(60), Le(125))) << seed;
        waits.insert(wait);
    }
    // Two different waits among five seeds are enough, since some may coincide. The same seed must
    // give the same wait.
    EXPECT_THAT(waits, SizeIs(Ge(2)));
    EXPECT_EQ(pinksFirstVisitAt(3), pinksFirstVisitAt(3));
}

TEST_F(TitleTest, TheSequenceHasDefaultsAndGoesRound) {
    replaceInPackage("Main/Sequence.json", R"({"seq": [{"wait": 2}, {"id": 9}]})");
    launchToMenu();
    IdleSequence sequence;
    ASSERT_TRUE(sequence.loadAnimSequence("Main/Sequence.json"));
    // The entry without an id gets 0 and the one without a wait gets 1.5 seconds. The third row is
    // the first entry again, after the wrap. Reading the id and then the term is all that moves
    // the sequence on.
    for (const auto& [id, wait] : {std::pair{0, 2.0f}, {9, 1.5f}, {0, 2.0f}}) {
        EXPECT_EQ(sequence.getAnimationID(), id);
        EXPECT_EQ(sequence.getAnimationTerm(), wait);
    }
    // The entry that plays nothing does not end the loop.
    for (const char* frame : {"main_mouth_03.png", "main_mouth_07.png", "main_mouth_03.png"}) game->untilFrame(frame);
}

TEST_F(TitleTest, ABrokenSequenceIsReportedAndTheGameGoesOn) {
    // One text is not JSON at all, the other is valid JSON with a number where the list belongs.
    // Both must be reported once and leave the face with a single mouth.
    for (const char* text : {"{", R"({"seq": 3})"}) {
        replaceInPackage("Main/Sequence.json", text);
        launchToMenu({.allowMissing = true});
        EXPECT_THAT(game->missing(), ElementsAre(HasSubstr("Main/Sequence.json")));
        EXPECT_EQ(countStartingWith("main_mouth_"), 1);
    }
}

TEST_F(TitleTest, TheEndlessSettingLeavesTheMenuOnce) {
    launch({.settings = {{"endless", "1"}}});
    game->until("the endless mode to load", [&] { return game->scene() == SCENE_BLITZ; });
    // Back at the menu, a further second must not start the mode again: the setting counts for one
    // departure.
    GameManager::get()->backScreen();
    untilMenu();
    game->wait(1);
    EXPECT_EQ(game->scene(), SCENE_MAIN);
}

}  // namespace
}  // namespace nubbo
