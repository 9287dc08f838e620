/*
 * Drives the dialogs by taps, fingers and the back key, and checks which popup answers, what is
 * logged and what is saved. Most tests put popups on a bare screen, which records each answer as
 * event, tag and user data, so the order of the answers shows which popup was on top. The
 * manager's alerts are drawn above popups added to the screen by hand, and a counted screen lock
 * holds back all of them. Taps use fixed positions: OK is at x 371 and cancel at x 588 in a
 * two-button dialog, while a lone OK is at x 480.
 */
#include "App/SoundManager.h"
#include "Architect/Popups/OfferPopups.h"
#include "Architect/Popups/ProgressLayer.h"
#include "Classes/BareScreen.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Network/ZoNetworkManager.h"
#include "Scene/FadeTransition.h"
#include "Text/Label.h"

namespace nubbo {
namespace {

using namespace testing;
using Answer = BareScreen::Answer;

using Dialogs = BareScreenTest;

TEST_F(Dialogs, OnlyItsButtonClosesAOneButtonAlert) {
    int taps = 0;
    screen->addButton({"X.png"}, {100, 100}, [&] { ++taps; });
    const auto pointer = reinterpret_cast<UserData>(&taps);
    manager()->showAlert("Hello", 7, screen.get(), pointer);

    // The back key is used up by the alert, hence true, yet the alert stays open. Once nothing is
    // open the same call returns false.
    EXPECT_TRUE(manager()->removeRemovablePopup());
    // This button lies outside the alert, which must still take the tap.
    game.tap(100, 100);
    EXPECT_THAT(game.texts(), ElementsAre("Hello"));
    EXPECT_EQ(taps, 0);
    EXPECT_THAT(game.sounds(), IsEmpty());

    game.tap(480, 250);
    EXPECT_THAT(screen->answers, ElementsAre(Answer{E_EVENT_CONFIRM_OK, 7, pointer}));
    EXPECT_THAT(game.sounds(), ElementsAre("system_ok"));
    EXPECT_FALSE(manager()->removeRemovablePopup());
    game.tap(100, 100);
    EXPECT_EQ(taps, 1);
}

TEST_F(Dialogs, TheBackKeyAndTouchesReachOnlyTheNewestAlert) {
    // All three lie in the same place, so the tags tell them apart: the back key closes 3 without
    // a sound, cancel closes 2, and OK answers 1.
    for (const int tag : {1, 2, 3}) manager()->showOkCancelAlert("Sure?", tag, screen.get());

    EXPECT_TRUE(manager()->removeRemovablePopup());
    EXPECT_THAT(game.sounds(), IsEmpty());
    game.tap(588, 250);
    game.tap(371, 250);
    EXPECT_THAT(screen->answers, ElementsAre(Answer{E_EVENT_CONFIRM_CLOSED, 3, 0}, Answer{E_EVENT_CONFIRM_CLOSED, 2, 0},
                                             Answer{E_EVENT_CONFIRM_OK, 1, 0}));
    EXPECT_THAT(game.sounds(), ElementsAre("system_cancel", "system_ok"));
}

// A press on a button that opens the options may begin before an alert comes and end after it: the options then come
// in under the alert, which must still take the touches.
TEST_F(Dialogs, TheOptionsOpenedUnderAnAlertLeaveItsButtonsWorking) {
    manager()->showOkCancelAlert("Sure?", 1, screen.get());
    manager()->showOptionPopup();
    ASSERT_THAT(game.frames(), IsSupersetOf({"Popup_01_3.png", "Popup_02.png"}));
    // Popup_01_3.png belongs to the options and Popup_02.png to the alert. The alert must answer
    // although the options came later.
    game.tap(588, 250);
    EXPECT_THAT(screen->answers, ElementsAre(Answer{E_EVENT_CONFIRM_CLOSED, 1, 0}));

    // With the alert gone the options take touches again, and this tap closes them.
    game.tap(708, 575);
    EXPECT_THAT(game.frames(), Not(Contains("Popup_01_3.png")));
}

TEST_F(Dialogs, AFingerDownBeforeADialogCameUpPressesNothingUnderIt) {
    int taps = 0;
    screen->addButton({"X.png"}, {100, 100}, [&] { ++taps; });
    // The press begins on the button while nothing covers it; the alert then comes up before the
    // finger lifts.
    game.down(0, 100, 100);
    game.step();
    manager()->showOkCancelAlert("Sure?", 1, screen.get());
    game.up(0);
    game.step();
    EXPECT_EQ(taps, 0);
    EXPECT_THAT(game.texts(), ElementsAre("Sure?"));

    // Once the alert is closed a fresh tap has to work, so the broken-off press must not leave the
    // button stuck.
    game.tap(588, 250);
    game.tap(100, 100);
    EXPECT_EQ(taps, 1);
}

TEST_F(Dialogs, TwoFingersGiveOneAnswer) {
    manager()->showOkCancelAlert("Sure?", 1, screen.get());
    // The first finger down owns the dialog: OK is the answer although the finger on cancel lifts
    // first.
    game.down(0, 371, 250);
    game.down(1, 588, 250);
    game.up(1);
    game.up(0);
    game.step();
    EXPECT_THAT(screen->answers, ElementsAre(Answer{E_EVENT_CONFIRM_OK, 1, 0}));
}

TEST_F(Dialogs, SwitchingTheMenusOffEndsAPressWithoutATap) {
    // Built by hand rather than through the manager, because the test needs the layer itself to
    // switch its menu off.
    const auto alert = ConfirmOkLayer::node();
    alert->Initialize(true, "Hello", 1, screen.get(), 0);
    screen->addChild(alert);
    game.down(0, 480, 250);
    game.step();
    EXPECT_THAT(game.frames(), Contains("Ok_push.png"));

    // The pressed button must return to its normal frame, and neither the lifting finger nor a new
    // tap may give an answer.
    alert->setMenuEnabled(false);
    game.up(0);
    game.tap(480, 250);
    EXPECT_THAT(game.frames(), Contains("Ok.png"));
    EXPECT_THAT(screen->answers, IsEmpty());
}

// However and whenever each came, the popup drawn on top takes the tap, and one nested in another too.
TEST_F(Dialogs, ModalPopupsTakeTouchesInTheOrderInWhichTheyAreDrawn) {
    // Each list gives the tags in the order in which taps at one spot should reach them.
    const struct {
        int nestedZ;
        std::vector<int> answered;
    } cases[] = {
        {5, {4, 3, 2, 1}},
        // Behind the popup that holds it, and gone with it.
        {-1, {4, 3, 1}},
    };
    for (const auto& [nestedZ, answered] : cases) {
        SCOPED_TRACE(nestedZ);
        // The screen collects the answers, so each case needs a fresh one.
        screen = BareScreen::showIn(game);
        const auto dialog = [&](int tag) {
            const auto popup = ConfirmOkCancelLayer::node();
            popup->Initialize(true, "Sure?", tag, screen.get(), 0);
            return popup;
        };
        constexpr int kOfferZ = 100;
        Node* offer = screen->addChild(dialog(1), kOfferZ);
        manager()->showOkCancelAlert("Sure?", 4, screen.get());
        // Added after alert 4 but drawn below it, as it belongs to the offer. With z 5 it covers
        // the offer and answers before it; with z -1 the offer covers it.
        offer->addChild(dialog(2), nestedZ);
        // At equal z the later child is drawn on top, so 3 answers before the offer and everything
        // nested in it.
        screen->addChild(dialog(3), kOfferZ);

        // Four taps in both cases. With z -1 the third closes popup 1 together with the hidden 2,
        // and the fourth finds nothing.
        for (int tap = 0; tap < 4; ++tap) game.tap(371, 250);
        std::vector<int> tags;
        for (const auto& [type, tag, userData] : screen->answers) tags.push_back(static_cast<int>(tag));
        EXPECT_EQ(tags, answered);
    }
}

// While a request runs nothing can be answered: the lock is drawn under the alerts, but it takes the taps from those
// that were there before it came, and from a popup that comes in under it, as it takes the back key.
TEST_F(Dialogs, LocksNestAndHoldTheBackKeyAndEveryTouch) {
    int taps = 0;
    screen->addButton({"X.png"}, {100, 100}, [&] { ++taps; });
    // An unlock without a lock must not count below zero, or the locks that follow would be one
    // short.
    manager()->unlockScreen();
    manager()->showOkCancelAlert("Sure?", 1, screen.get());
    manager()->showAlert("Hello", 2, screen.get());
    manager()->lockScreen("First");
    manager()->lockScreen("Second");
    // The count goes 1, 2, 1, so the lock stays, still with the first message; the second is never
    // shown.
    manager()->unlockScreen();
    const auto offer = ConfirmOkCancelLayer::node();
    offer->Initialize(true, "Rate us?", 3, screen.get(), 0);
    constexpr int kOfferZ = 100;
    screen->addChild(offer, kOfferZ);
    EXPECT_THAT(game.texts(), UnorderedElementsAre("Sure?", "Hello", "Rate us?", "First"));
    EXPECT_TRUE(manager()->removeRemovablePopup());
    // These four taps would hit the alert's OK, cancel, the question's OK and the button below, if
    // the lock let them through.
    game.tap(480, 250);
    game.tap(588, 250);
    game.tap(371, 250);
    game.tap(100, 100);
    EXPECT_THAT(screen->answers, IsEmpty());
    EXPECT_EQ(taps, 0);
    EXPECT_THAT(game.texts(), UnorderedElementsAre("Sure?", "Hello", "Rate us?", "First"));

    // The second unlock brings the count to zero and takes the lock away. The popups underneath
    // have kept their order: alert 2, question 1, then offer 3, which came last but has the lower
    // z.
    manager()->unlockScreen();
    EXPECT_THAT(game.texts(), UnorderedElementsAre("Sure?", "Hello", "Rate us?"));
    game.tap(480, 250);
    EXPECT_THAT(screen->answers, ElementsAre(Answer{E_EVENT_CONFIRM_OK, 2, 0}));
    game.tap(588, 250);
    game.tap(588, 250);
    EXPECT_THAT(screen->answers, ElementsAre(Answer{E_EVENT_CONFIRM_OK, 2, 0}, Answer{E_EVENT_CONFIRM_CLOSED, 1, 0},
                                             Answer{E_EVENT_CONFIRM_CLOSED, 3, 0}));
    EXPECT_FALSE(manager()->removeRemovablePopup());
    game.tap(100, 100);
    EXPECT_EQ(taps, 1);
}

TEST_F(Dialogs, ALockOutlivesItsScene) {
    manager()->lockScreen("Wait");
    // Drops the test's own reference, so that it does not keep the old scene alive.
    screen = nullptr;
    screen = BareScreen::showIn(game);
    // The lock's layer went with its scene, but the count is still 1. This unlock must bring it to
    // zero; otherwise the next lock would only count and never show its message.
    manager()->unlockScreen();
    manager()->lockScreen("Again");
    EXPECT_THAT(game.texts(), ElementsAre("Again"));
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // The newline that ends the last line adds no empty entry, and an empty text gives an empty
    // list.
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Whoever looks into a screen that stayed locked reads in the debug log how far each lock and unlock went: a nested
// lock only counts, and so does one made while there is no screen to show it on.
TEST(LockScreen, LogsEachStepItTakesAndNoneThatItSkips) {
    enum class Call { Lock, Unlock };
    struct Step {
        Call call;
        std::vector<std::string> logged;
    };
    // The lock is a dialog with a message, which says so as it comes on the screen.
    const std::vector<std::string> shown = {"LOCK SCREEN ENTER / 1",
                                            "DO LOCK SCREEN",
                                            "DO LOCK SCREEN scene Exist",
                                            "LOCK SCREEN lockLayer CREATE",
                                            "LOCK SCREEN lockLayer ADD",
                                            "Confirm on Enter",
                                            "Confirm on EnterTransitionDidFinish"};
    // Logged by the unlock that brings the count to zero; an inner unlock logs nothing.
    const std::vector<std::string> removed = {"UNLOCK SCREEN lockLayer REMOVE", "UNLOCK SCREEN scene Enable"};
    const struct {
        const char* what;
        bool onScreen;
        std::vector<Step> steps;
    } cases[] = {
        {"one lock", true, {{Call::Lock, shown}, {Call::Unlock, removed}}},
        {"nested locks",
         true,
         {{Call::Lock, shown}, {Call::Lock, {"LOCK SCREEN ENTER / 2"}}, {Call::Unlock, {}}, {Call::Unlock, removed}}},
        {"no screen", false, {{Call::Lock, {"LOCK SCREEN ENTER / 1", "DO LOCK SCREEN"}}, {Call::Unlock, {}}}},
    };
    for (const auto& [what, onScreen, steps] : cases) {
        SCOPED_TRACE(what);
        // A new game for each case starts the lock count at zero.
        tools::Driver game({.service = tools::kNoService, .settings = {{"debug", ""}}});
        // Until its first frame the game has no scene.
        const engine::Ref<BareScreen> screen = onScreen ? BareScreen::showIn(game) : nullptr;
        for (const auto& [call, logged] : steps) {
            // Captured around each single call, so that a line logged by the wrong step cannot
            // pass as another's.
            internal::CaptureStderr();
            if (call == Call::Lock) {
                GameManager::get()->lockScreen("Wait");
            } else {
                GameManager::get()->unlockScreen();
            }
            EXPECT_THAT(linesOf(internal::GetCapturedStderr()), ElementsAreArray(logged));
        }
    }
}

struct LoggedDialogs : BareScreenTest {
    LoggedDialogs() : BareScreenTest({.service = tools::kNoService, .settings = {{"debug", ""}}}) {}

    /// The lines that dialogs wrote of themselves.
    static std::vector<std::string> dialogLinesOf(const std::string& log) {
        std::vector<std::string> lines = linesOf(log);
        // The space in the prefix belongs to the test. Lines from the lock and from anything else
        // are dropped.
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Confirm "); });
        return lines;
    }

    static Label* labelOf(Node& dialog) {
        // Looks at direct children only and gives back the first label, or null if there is none.
        // The dialog keeps ownership.
        for (const engine::Ref<Node>& child : dialog.getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child.get())) return label;
        }
        return nullptr;
    }
};

// A dialog added to the screen on show enters it, and its entrance ends, at once; one that has no message says
// nothing of either.
TEST_F(LoggedDialogs, ADialogThatShowsAMessageLogsItsEntranceAndItsEnd) {
    const std::vector<std::string> both = {"Confirm on Enter", "Confirm on EnterTransitionDidFinish"};
    const struct {
        const char* what;
        std::function<void()> show;
        std::vector<std::string> logged;
    } cases[] = {
        {"an alert", [this] { manager()->showAlert("Hello", 1, screen.get()); }, both},
        {"a question", [this] { manager()->showOkCancelAlert("Sure?", 1, screen.get()); }, both},
        {"the options", [] { manager()->showOptionPopup(); }, {}},
    };
    for (const auto& [what, show, logged] : cases) {
        SCOPED_TRACE(what);
        // The capture has to start before the dialog is shown, because the lines are written
        // during that call and no frame is run afterwards.
        internal::CaptureStderr();
        show();
        EXPECT_THAT(dialogLinesOf(internal::GetCapturedStderr()), ElementsAreArray(logged));
    }
}

// On a screen that fades in, a dialog enters with the screen, and its entrance ends with the fade. Each time the label
// shows the message afresh, whatever it was made to show meanwhile.
TEST_F(LoggedDialogs, ADialogOnAScreenThatFadesInShowsItsMessageAfreshAsItEntersAndAsTheFadeEnds) {
    constexpr float kFadeSeconds = 1;
    const auto next = make<BareScreen>();
    const auto alert = ConfirmOkLayer::node();
    alert->Initialize(true, "Hello", 1, next.get(), 0);
    next->addChild(alert);
    Label* label = labelOf(*alert);
    ASSERT_NE(label, nullptr);

    // With this text in place, a later Hello can only come from the dialog setting its message
    // again.
    label->setText("Stale");
    internal::CaptureStderr();
    Director::get().replaceScene(make<FadeTransition>(kFadeSeconds, next));
    // One frame starts the fade and no more, so the entrance has begun but not ended.
    game.step();
    EXPECT_THAT(dialogLinesOf(internal::GetCapturedStderr()), ElementsAre("Confirm on Enter"));
    EXPECT_EQ(label->getText(), "Hello");

    label->setText("Stale");
    internal::CaptureStderr();
    // Twice the length of the fade, so that its end surely falls within the wait.
    game.wait(kFadeSeconds * 2);
    EXPECT_THAT(dialogLinesOf(internal::GetCapturedStderr()), ElementsAre("Confirm on EnterTransitionDidFinish"));
    EXPECT_EQ(label->getText(), "Hello");
}

TEST_F(Dialogs, OptionsActAtOnceAndAreSavedOnClosing) {
    SoundManager::get()->playBackgroundMusic(musicKey::main_bgm);
    manager()->showOptionPopup();
    // The frame names the present state: tapping Music_on.png turns the music off, and the button
    // then shows Music_off.png.
    game.tapFrame("Music_on.png");
    EXPECT_EQ(game.audio().music(), "");
    game.tapFrame("Music_off.png");
    EXPECT_EQ(game.audio().music(), "main_bgm");

    game.tapFrame("Vibration_off.png");
    // Takes out the sounds made so far, so that the check below sees only what the tap on the
    // sound button played.
    game.sounds();
    game.tapFrame("Sound_on.png");
    EXPECT_THAT(game.sounds(), IsEmpty());
    // Closing by the back key has to save as well. The kill below leaves no orderly end that could
    // do it instead.
    EXPECT_TRUE(manager()->removeRemovablePopup());

    screen = nullptr;
    game.kill();
    game.relaunch();
    // Set against the saved choice, so that Sound_off.png below must come from the file and not
    // from a value left in memory.
    SoundManager::get()->setSoundOn(true);
    screen = BareScreen::showIn(game);
    manager()->showOptionPopup();
    EXPECT_THAT(game.frames(), IsSupersetOf({"Music_on.png", "Sound_off.png", "Vibration_on.png"}));
}

TEST_F(Dialogs, OnlyARefusedOfferIsRecorded) {
    for (const int tag : {1, 2}) {
        const auto offer = FiveStarPopupLayer::node();
        offer->Initialize(true, tag, screen.get());
        screen->addChild(offer);
    }
    // Closes offer 2, the newer one, which counts as a refusal. The tap then accepts offer 1, and
    // just one event is recorded for the two.
    manager()->removeRemovablePopup();
    game.tap(371, 250);
    EXPECT_THAT(screen->answers, ElementsAre(Answer{E_EVENT_CONFIRM_CLOSED, 2, 0}, Answer{E_EVENT_CONFIRM_OK, 1, 0}));
    EXPECT_THAT(game.java().callsTo("trackEvent"), ElementsAre(ElementsAre("fivestar", "fivestar_reject", "", "0")));
}

struct Progress : BareScreenTest {
    ProgressLayer* show(Node* target) {
        const auto popup = ProgressLayer::node();
        popup->Initialize(true, ProgressLayer::Mode::Spinner, "Wait", target,
                          [this](ProgressResult result) { results.push_back(result); });
        // The screen holds the popup from here on, so the returned pointer is good only while the
        // popup is open.
        return screen->addChild(popup);
    }

    std::vector<ProgressResult> results;
};

TEST_F(Progress, AnUpdateTurnsTheSpinnerIntoABarAndTheLastCodeOfAFrameWins) {
    const ProgressSelector send = show(screen.get())->getSelector();
    send(NET_PROGRESS_STARTED);
    send(NET_PROGRESS_UPDATE_NEEDED);
    game.step();
    // State codes and plain fractions go through the same selector.
    send(0.5f);
    game.step();
    EXPECT_THAT(game.texts(), ElementsAre(systemMessage("MessageServer_NeedToUpdate")));
    EXPECT_THAT(game.frames(), ElementsAre("Popup_02.png", "Progress_bar_back.png", "Progress_bar.png"));

    // Codes wait for the next frame: nothing is reported before the step, and then DONE alone, as
    // it replaced the code sent just before it.
    send(NET_PROGRESS_EMPTY_RESPONSE);
    send(NET_PROGRESS_DONE);
    EXPECT_THAT(results, IsEmpty());
    game.step();
    // The popup has already finished and left the screen, so a late code must not add a second
    // result.
    send(NET_PROGRESS_CANNOT_RUN);
    game.step();
    EXPECT_THAT(results, ElementsAre(PROGRESS_DONE));
    EXPECT_THAT(game.frames(), IsEmpty());
}

TEST_F(Progress, ATargetThatIsGoneHearsNothing) {
    // The temporary reference lasts to the end of this statement. The code is thus sent while the
    // target lives, but the target is gone when the next frame handles it.
    show(make<Node>().get())->progressCallBack(NET_PROGRESS_DONE);
    game.step();
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(game.frames(), IsEmpty());
}

TEST_F(Dialogs, ANoticeOnDiskShowsAtOnceAndOpensItsLink) {
    ZoFileIO::createDirectory(kNoticeDir);
    // The 4 in the name is the notice's number below. With the picture on disk the path passed to
    // the popup is not needed.
    ASSERT_TRUE(Image::blank(200, 100).savePng(ZoFileIO::getFullFilePath(kNoticeDir, "notice_4.png", true)));
    manager()->showNoticePopup(4, "/unused", "https://example.com/news");
    game.tap(480, 353);
    EXPECT_THAT(game.java().callsTo("openURL"), ElementsAre(ElementsAre("https://example.com/news")));
    game.tapFrame("X.png");
    EXPECT_FALSE(manager()->removeRemovablePopup());
}

TEST_F(Dialogs, ANoticeThatCannotBeFetchedSaysSoAndCanBeClosed) {
    manager()->showNoticePopup(4, "/notice.png", "");
    game.untilText(systemMessage("MessageServer_Failed_NoticeEventPopup"));
    // The failure alert lies over the notice, so it is closed first and the notice's own X after
    // it.
    game.tapFrame("Ok.png");
    game.tapFrame("X.png");
    EXPECT_FALSE(manager()->removeRemovablePopup());
}

}  // namespace
}  // namespace nubbo
