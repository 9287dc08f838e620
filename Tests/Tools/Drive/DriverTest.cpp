/*
 * Runs the game inside the test process through Driver and checks what a player or a script could
 * observe: stored progress, visible texts, touches, sounds, scenes and the state dump.
 * Constructing a Driver launches the game; most tests then call prepare() and reach the game
 * through its own singletons. Because those are shared, a test lets one Driver go out of scope
 * before it makes the next. Touches sent by the driver land in a TouchPad added to the running
 * scene, which records them for comparison.
 */
#include <gmock/gmock.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>

#include "App/GameManager.h"
#include "App/PlatformHelper.h"
#include "App/ScreenMetrics.h"
#include "Audio/AudioEngine.h"
#include "Common/TempDir.h"
#include "DataModule/Json.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"
#include "Scene/Director.h"
#include "Scene/Layer.h"
#include "Text/TtfLabel.h"

namespace {

using namespace nubbo;
using namespace testing;
using namespace tools;

// Looks the wrapper up on every call, so that no test holds a pointer across a relaunch.
ZoChapterWrapper* progress() {
    return ZoDataManager::get()->getChapterWrapper();
}

/// Notes where touches begin, in design pixels.
struct TouchPad : Layer {
    // In order of arrival, with the first touch of a batch standing for the whole batch.
    std::vector<Vec2> touched;

    static TouchPad* show() {
        // The pad joins the scene that is running at this moment, so the tests call prepare()
        // before show().
        TouchPad* pad = Director::get().getRunningScene()->addChild(make<TouchPad>());
        pad->setTouchEnabled(true);
        pad->setBackKeyEnabled(true);
        return pad;
    }
    void onTouchesBegan(Touches touches) override { touched.push_back(windowToDesign(touches.front().location)); }
    void onBackKey() override { GameManager::get()->removeRemovablePopup(); }

    Node* addLabel(const char* text, Vec2 place) {
        Node* label = addChild(make<TtfLabel>(text, "Font/NanumB.ttf", 20));
        label->setPosition(place);
        return label;
    }
};

// The 5 candies come before an orderly relaunch and survive it. The 7 come before a kill and are
// lost, so the last total is candy + 5 and not candy + 12.
TEST(Driver, ARelaunchKeepsWhatAKillLoses) {
    Driver game;
    game.prepare();
    const std::string id = GameManager::get()->getUniqueID();
    EXPECT_NE(id, "");
    const int candy = progress()->getTotalCandyCount();

    progress()->increaseCandy(5);
    game.relaunch();
    game.prepare();
    EXPECT_EQ(GameManager::get()->getUniqueID(), id);
    EXPECT_EQ(progress()->getTotalCandyCount(), candy + 5);

    progress()->increaseCandy(7);
    game.kill();
    // A killed game refuses to step until relaunch() starts it again.
    EXPECT_THROW(game.step(), DriveError);
    game.relaunch();
    game.prepare();
    EXPECT_EQ(progress()->getTotalCandyCount(), candy + 5);
}

// As in the shell, each launch reads the install's id as it opens the data folder, and keeps what it stores then.
TEST(Driver, EachLaunchReadsTheIdAndStopsAtOneThatCannotBeRead) {
    // Declared outside the inner scope, so that the second driver opens the folder as the first
    // one left it.
    const tools::TempDir data;
    std::string refusal;
    {
        Driver game({.dataDir = data.path()});
        game.prepare();
        const std::string id = GameManager::get()->getUniqueID();
        ASSERT_NE(id, "");
        EXPECT_EQ(PlatformHelper::getUniqueID(), id);

        // The id now stands between blanks and a Windows line ending, and must still read as the
        // same id.
        std::ofstream(data / "unique-id") << " \t" << id << "\r\n";
        game.relaunch();
        EXPECT_EQ(GameManager::get()->getUniqueID(), id);

        game.quit();
        std::filesystem::remove(data / "unique-id");
        // A directory under the file's name cannot be read as a file, whatever rights the user
        // running the test has.
        std::filesystem::create_directory(data / "unique-id");
        refusal =
            "cannot use the data folder " + game.dataDir() + " (" + game.dataDir() + "/unique-id: Is a directory)";
        EXPECT_THAT([&] { game.relaunch(); }, ThrowsMessage<DriveError>(refusal));
        EXPECT_FALSE(game.isRunning());
    }
    // The constructor launches the game too, so it fails with the same message as relaunch() did.
    EXPECT_THAT([&] { Driver game({.dataDir = data.path()}); }, ThrowsMessage<DriveError>(refusal));
}

// Three of the four labels are each unseen for one reason: out of the camera's view, invisible, or
// fully transparent. So texts() must list the first alone.
TEST(Driver, ItSeesAndTapsWhatThePlayerCanSee) {
    Driver game({.size = {1280, 640}});
    game.prepare();
    TouchPad* pad = TouchPad::show();
    pad->setCamera({1000, 0});
    pad->addLabel("shown", {1200, 100});
    pad->addLabel("scrolled away", {200, 100});
    pad->addLabel("hidden", {1200, 200})->setVisible(false);
    pad->addLabel("faded", {1200, 300})->setOpacity(0);
    EXPECT_THAT(game.texts(), ElementsAre("shown"));

    game.tap(10, 20);
    game.tapText("shown");
    ASSERT_THAT(pad->touched, ElementsAre(Vec2{10, 20}, _));
    // tapText() works out its own target from the label, so the touch is compared with a tolerance
    // and not exactly.
    EXPECT_LT((pad->touched[1] - Vec2{40, 100}).length(), 0.01f);
    EXPECT_THROW(game.tapText("hidden"), DriveError);
}

TEST(Driver, MissingContentEndsTheRunUnlessItIsAllowed) {
    {
        Driver game({.service = kNoService});
        // The call itself reports nothing; the missing file comes to light in the next step().
        AudioEngine::get().playEffect("Sound/absent.ogg");
        EXPECT_THAT([&] { game.step(); }, ThrowsMessage<DriveError>("missing sound: Sound/absent.ogg"));
    }
    Driver game({.allowMissing = true, .service = kNoService});
    AudioEngine::get().playEffect("Sound/absent.ogg");
    AudioEngine::get().playEffect("Sound/effect/nubbo_jump.ogg");
    game.step();
    EXPECT_THAT(game.missing(), Contains("missing sound: Sound/absent.ogg"));
    // A sound that was found is listed by its bare name, without folder or extension, and the
    // absent one does not count as played.
    EXPECT_THAT(game.sounds(), ElementsAre("nubbo_jump"));
}

TEST(Driver, TheSeedDecidesTheWholeRun) {
    const auto run = [](unsigned seed) {
        Driver game({.seed = seed});
        game.prepare();
        const TouchPad* pad = TouchPad::show();
        game.monkey(300);
        // The next random number tells whether both runs drew equally many numbers before it, even
        // where touches and clock agree.
        return std::tuple(pad->touched, currentTime(), lrand48());
    };
    const auto first = run(1);
    EXPECT_EQ(run(1), first);
    // Just the touches have to differ between seeds, since the clock may well agree.
    EXPECT_NE(std::get<0>(run(2)), std::get<0>(first));
}

TEST(Driver, ALockedStageCanBeEnteredRightAfterLaunch) {
    Driver game;
    // Called without prepare(): the history below shows that stage() itself goes through the boot,
    // main and select scenes.
    game.stage(1, 2);
    EXPECT_THAT(GameManager::get()->getHistory().getStates(),
                ElementsAre(SCENE_BOOT, SCENE_MAIN, SCENE_SELECT, SCENE_NORMAL_STAGE));
    const Json::Value dump = json::parse(game.dump()).value();
    EXPECT_EQ(dump["scene"], "SCENE_NORMAL_STAGE");
    EXPECT_GT(dump["hero"]["hp"].asInt(), 0);
}

TEST(Driver, TheMonkeyNeverConfirmsQuitting) {
    struct Answers : EventListener {
        std::vector<int> types;
        void onEvent(const Event& event) override { types.push_back(event.type); }
    } answers;
    // Declared after the listener, so that the game, which is given the listener's address, is
    // destroyed first.
    Driver game;
    game.prepare();
    TouchPad::show();
    for (int round = 0; round < 10; ++round) {
        GameManager::get()->showOkCancelAlert(systemMessage("MessageQuitGame"), 0, &answers);
        game.monkey(120);
    }
    // Each() holds for an empty list as well, so the list must also be shown to have entries.
    EXPECT_THAT(answers.types, AllOf(Not(IsEmpty()), Each(E_EVENT_CONFIRM_CLOSED)));
}

}  // namespace
