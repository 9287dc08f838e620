/*
 * Drives one game from its first screen to the ending, and counts what the player has gained on
 * the way. run() visits the title's screens and then takes the chapters and stages in the order of
 * the map list. For each stage it goes from the selection screen, through a cut scene if there is
 * one, to a replayed route or a boss fight, and on to the next screen. Progress is read straight
 * from the game's singletons but moved on through the Driver, so a chapter opens only if the play
 * before it has opened it. A step that gets stuck throws DriveError, and then no report is
 * returned.
 */
#include "Pilot/Journey.h"

#include <algorithm>
#include <ostream>

#include "App/ScreenMetrics.h"
#include "Architect/Popups/ShopTutorialLayer.h"
#include "Core/Format.h"
#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"
#include "Drive/Sight.h"
#include "Menu/Select/SelectLayer.h"
#include "Pilot/Bosses/BossPlayer.h"
#include "Pilot/Routes/Replay.h"
#include "Play/PlayManager/PlayManager.h"
#include "Scene/Director.h"

namespace tools {

using namespace nubbo;

namespace {

// Where the selection screen puts a stage's button on its chapter's page: six to a row.
constexpr int kButtonsInARow = 6;
constexpr Vec2 kFirstButton{180, 423};
constexpr Vec2 kButtonStep{120, -123};

// A tap anywhere on a cut scene's page shows the next line, except on the skip button.
constexpr Vec2 kPage{480, 400};
constexpr double kLineSeconds = 0.4;
// At 0.4 s a line this is about 160 s of waiting before a cut scene counts as stuck.
constexpr int kMostLines = 400;

// Counts the first try too, so the third loss ends the journey.
constexpr int kFightTries = 3;
constexpr double kFightSeconds = 300;
constexpr double kSlideSeconds = 0.6;
constexpr double kPopupSeconds = 0.5;
/// An ordinary click, not a tap: the guided visit to the shop asks for them.
constexpr double kClickSeconds = 0.2;
constexpr int kFinger = 0;
constexpr int kMostGuidedSteps = 40;
constexpr int kMostPopups = 10;
constexpr int kFullGrade = 6;
constexpr char kTitleMenu[] = "Main_play.png";

Node& runningScene() {
    return *Director::get().getRunningScene();
}

ZoChapterWrapper& progress() {
    return *ZoDataManager::get()->getChapterWrapper();
}

// Both indices count from 0 and the message from 1: a missing stage 2 of chapter 0 is reported as
// 1-3. The result refers into the chapter's own record and is no copy.
const stageObject& stageRecord(int chapter, int stage) {
    const chapterObject* record = PlayManager::get()->getChapterObject(chapter);
    if (!record || stage >= std::ssize(record->stages)) {
        throw DriveError(format("there is no stage %d-%d", chapter + 1, stage + 1));
    }
    return record->stages[stage];
}

// Good for one run: report_ adds up from zero and is never reset. The game and the log are only
// referred to, so they must outlive it.
class Journey {
public:
    Journey(Driver& game, std::ostream& log) : game_(game), log_(log) {}

    JourneyReport run() {
        game_.until(SCENE_MAIN, Driver::kPatienceSeconds * 4);
        reachTitleMenu();
        visitFromTitle("Achievement.png", SCENE_ACHIEVE);
        visitFromTitle("Notice.png", SCENE_NOTICE);
        visitFromTitle("Info.png", SCENE_CREDIT);
        game_.tapFrame(kTitleMenu);
        game_.until(SCENE_SELECT);

        for (int chapter = 0; chapter < PlayManager::get()->getChapterCount(); ++chapter) {
            const chapterObject& record = *PlayManager::get()->getChapterObject(chapter);
            for (int stage = 0; stage < std::ssize(record.stages); ++stage) playStage(chapter, stage);
        }
        // Comes last, because any stage before it may still earn one.
        countAchievements();
        return report_;
    }

private:
    // The title and the screens that it leads to.

    void reachTitleMenu() {
        // The condition acts as well as asks: each test first closes a dialog, so several in a row
        // are worked off before the menu is looked for.
        game_.until("the title's menu", [&] {
            closePopup();
            return game_.scene() == SCENE_MAIN && isShown(kTitleMenu);
        });
    }

    void visitFromTitle(const char* button, SceneState screen) {
        game_.tapFrame("Rollup.png");
        game_.wait(kPopupSeconds);
        game_.tapFrame(button);
        game_.until(screen);
        game_.wait(kPopupSeconds * 4);
        game_.back();
        game_.until(SCENE_MAIN);
        // Leaves the title as the next visit expects it, with no dialog in front of the menu.
        reachTitleMenu();
        log_ << "seen " << sceneStateName(screen) << '\n';
    }

    // The selection screen.

    /// Answers whatever the screen asks on entry: offers are declined, messages read, the guided visit followed.
    void settleOnSelection() {
        game_.until(SCENE_SELECT);
        game_.wait(kPopupSeconds);
        // Ends at the first pass that finds no dialog to close. The guided visit is looked for in
        // each pass, since it may come up behind a dialog that has just been closed.
        for (int popups = 0; popups < kMostPopups; ++popups) {
            if (findShown<ShopTutorialLayer>(runningScene())) followShopTutorial();
            if (!closePopup()) return;
            game_.wait(kPopupSeconds);
        }
        throw DriveError("the selection screen keeps showing popups");
    }

    /// Declines or reads the frontmost dialog; says whether there was one.
    bool closePopup() {
        // The order decides the answer: a dialog with both Cancel and Ok is declined, and Ok is
        // used only where there is nothing else to press. One call closes at most one dialog.
        for (const char* button : {"Cancel.png", "X.png", "Ok.png"}) {
            if (isShown(button)) {
                game_.tapFrame(button);
                return true;
            }
        }
        return false;
    }

    // Each step does one thing: click what the guide points at, confirm a dialog, or leave. When
    // none of these applies, as between two hints, the step merely waits, so the 40 steps allow at
    // least 20 s.
    void followShopTutorial() {
        log_ << "the guided visit to the shop\n";
        for (int step = 0; step < kMostGuidedSteps; ++step) {
            game_.wait(kPopupSeconds);
            if (const auto* guide = findShown<ShopTutorialLayer>(runningScene())) {
                click(windowToDesign(guide->getHole().centre()));
            } else if (isShown("Popup_02.png")) {
                // The finished flag is asked for only after the guide and the dialog, so the shop
                // isn't left while either still shows.
                game_.tapFrame("Ok.png");
            } else if (progress().getShopTutorialDone()) {
                leaveShop();
                return;
            }
        }
        throw DriveError("the guided visit to the shop does not end");
    }

    void leaveShop() {
        // One press of back need not leave the shop, so it is repeated until the scene changes. If
        // the shop has already gone, nothing is pressed.
        while (game_.scene() == SCENE_SHOP) {
            game_.back();
            game_.wait(kPopupSeconds);
        }
        game_.until(SCENE_SELECT);
    }

    // Moves one page a pass and looks again before the next. With five chapters the longest way is
    // four moves, and the fifth pass confirms the arrival.
    void showChapter(int chapter) {
        for (int moves = 0; moves < PlayManager::get()->getChapterCount(); ++moves) {
            const int shown = findShown<SelectLayer>(runningScene())->getCurrentChapterID();
            if (shown == chapter) return;
            game_.tapFrame(shown < chapter ? "Chapter_scroll_right.png" : "Chapter_scroll_left.png");
            game_.wait(kSlideSeconds);
            closePopup();
        }
        throw DriveError(format("the selection screen does not reach chapter %d", chapter + 1));
    }

    // Stages.

    void playStage(int chapter, int stage) {
        const stageObject& record = stageRecord(chapter, stage);
        const std::string name = format("%d-%02d", chapter + 1, stage + 1);
        settleOnSelection();
        showChapter(chapter);
        // Nothing here unlocks a chapter, so this shows that the stages cleared so far were enough
        // to open it.
        if (!progress().isChapterUnLock(chapter)) throw DriveError(name + ": its chapter is still locked");
        // Stage index 7 is in column 1 of row 1, so its button is at 180 + 120 = 300 and 423 - 123
        // = 300.
        const Vec2 button = kFirstButton + Vec2{kButtonStep.x * static_cast<float>(stage % kButtonsInARow),
                                                kButtonStep.y * static_cast<float>(stage / kButtonsInARow)};
        game_.tap(button.x, button.y);
        // Either a cut scene or the stage itself may follow, so this waits only for the selection
        // screen to go.
        game_.until(name + " to begin", [&] { return game_.scene() != SCENE_SELECT; });

        if (isCutScene(game_.scene())) readCutScene();
        const SceneState played = record.isBoss() ? bossStageOf(chapter) : SCENE_NORMAL_STAGE;
        game_.until(played);
        if (record.isBoss()) {
            fight(chapter, name);
        } else {
            followRoute(chapter, stage, name);
        }
        goOn(chapter);

        const int halfStars = progress().getStageStarCount(chapter, stage);
        ++report_.stagesCleared;
        report_.halfStars += halfStars;
        log_ << name << "  " << halfStars << " half stars\n";
        // A lower grade is only noted. It doesn't stop the journey.
        if (halfStars < kFullGrade) log_ << name << ": the grade is below the best\n";
    }

    void followRoute(int chapter, int stage, const std::string& name) {
        // Route files count chapters and stages from 1, the indices here from 0.
        const RunResult run = replay(game_, loadRoutes(routeFile(chapter + 1, stage + 1)).best);
        if (!run.reachedGoal) throw DriveError(name + ": the best route " + run.describe());
    }

    void fight(int chapter, const std::string& name) {
        // Has no end condition of its own: a win returns and the last loss throws. Each try gets a
        // new boss player, so nothing that one has gathered carries over to the next.
        for (int tries = 1;; ++tries) {
            const FightResult result = playFight(game_, *makeBossPlayer(chapter + 1), kFightSeconds);
            if (result.isWon()) return;
            ++report_.fightsLost;
            if (tries == kFightTries) throw DriveError(format("%s: the boss won %d times", name.c_str(), tries));
            log_ << name << ": lost the fight, and tries again\n";
            game_.untilFrame("Restart.png");
            game_.tapFrame("Restart.png");
            game_.tapFrame("Ok.png");
        }
    }

    /// From the clear popup to the next screen, through the scene after a boss.
    void goOn(int chapter) {
        game_.untilFrame("Continue.png");
        // A tap may come before the button answers, so it is repeated for as long as the button
        // shows and the stage is still the scene.
        game_.until("the continue button to answer", [&] {
            if (isShown("Continue.png")) game_.tapFrame("Continue.png");
            return !isPlayedStage(game_.scene());
        });
        if (!isCutScene(game_.scene())) return;
        // Must be settled before the cut scene is read, because the scene is a different one
        // afterwards.
        const bool ending =
            game_.scene() == SCENE_CUT_AFTER_BOSS && chapter + 1 == PlayManager::get()->getChapterCount();
        readCutScene();
        if (ending && !report_.sawEnding) log_ << "the ending\n";
        report_.sawEnding |= ending;
    }

    /// Every line, as a player who reads them does.
    void readCutScene() {
        const SceneState cutScene = game_.scene();
        game_.until(cutScene);
        // The scene is tested before each tap, so tapping stops once the next screen has come.
        for (int line = 0; line < kMostLines && game_.scene() == cutScene; ++line) {
            game_.tap(kPage.x, kPage.y);
            game_.wait(kLineSeconds);
        }
        if (game_.scene() == cutScene) throw DriveError(std::string(sceneStateName(cutScene)) + " does not end");
    }

    /// Hidden ones are neither listed nor ever awarded, so they are not counted.
    void countAchievements() {
        const ZoAchieveWrapper& achievements = *ZoDataManager::get()->getAchieveWrapper();
        for (const ZoAchieve& achievement : achievements.getAchieveList()) {
            if (achievement.hidden) continue;
            ++report_.achievementsListed;
            if (achievements.isOwnAchievement(achievement.id)) {
                ++report_.achievementsHeld;
            } else {
                report_.achievementsMissing.push_back(achievement.id);
            }
        }
    }

    // Touches and sight.

    void click(Vec2 at) {
        // The finger stays down for a while, and the last step gives the game a frame to take in
        // the release before the caller looks again.
        game_.down(kFinger, at.x, at.y);
        game_.wait(kClickSeconds);
        game_.up(kFinger);
        game_.step();
    }

    bool isShown(const std::string& frame) const { return std::ranges::count(game_.frames(), frame) > 0; }

    Driver& game_;
    std::ostream& log_;
    JourneyReport report_;
};

}  // namespace

JourneyReport playJourney(Driver& game, std::ostream& log) {
    return Journey(game, log).run();
}

}  // namespace tools
