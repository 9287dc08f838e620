/*
 * Finds routes through the stages, and checks the stored ones by playing them in the game. Solving
 * plans on a model of the course, with less and less slack, and stores a safe and a best route
 * once replays have confirmed both. Checking replays the stored routes, or lets a boss's player
 * fight, and gathers what is wrong as faults. Both work on the scene that is running, so what a
 * finished run leaves there must be read before the stage is entered again.
 */
#include "Pilot/Campaign.h"

#include <filesystem>
#include <ostream>

#include "Common/ProjectPaths.h"
#include "Core/Format.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"
#include "Pilot/Bosses/BossPlayer.h"
#include "Pilot/Routes/Replay.h"
#include "Pilot/Search/Planner.h"
#include "Play/Screens/PlayScene.h"
#include "Scene/Director.h"

namespace tools {

using namespace nubbo;

namespace {

// Counted in half stars, so this is three whole ones.
constexpr int kFullGrade = 6;
constexpr float kShortestSeconds = 35;
constexpr float kLongestSeconds = 75;
/// More than this is not measured.
constexpr int kMostSlack = 4;
/// The rubies may ask for steadier hands than the stage does, but not for perfect ones.
constexpr int kRubySlacks[] = {2, 1};
constexpr unsigned kRandomHands = 2;

int slackNeededFor(stageTag tag) {
    return tag == STAGE_TAG_HARD || tag == STAGE_TAG_HARD_BOSS ? 2 : 3;
}

PlayScene& enter(Driver& game, StageNumber number) {
    game.stage(number.chapter, number.stage);
    return static_cast<PlayScene&>(*Director::get().getRunningScene());
}

const stageObject& currentStage() {
    return *PlayManager::get()->getCurrentStageObject();
}

RunResult play(Driver& game, StageNumber number, const Route& route, const Unsteadiness& hands = {}) {
    enter(game, number);
    return replay(game, route, hands);
}

/// The first run that fails, if one does. The random hands are ones that the search has never seen.
std::optional<RunResult> findSlip(Driver& game, StageNumber number, const Route& route, int frames) {
    // The extremes come first, then seeds 0 and 1. Each run enters the stage anew, and the first
    // failure ends the search.
    std::vector<Unsteadiness> allHands = Unsteadiness::extremes(frames);
    for (unsigned seed = 0; seed < kRandomHands; ++seed) allHands.push_back(Unsteadiness::random(frames, seed));
    for (const Unsteadiness& hands : allHands) {
        if (const RunResult run = play(game, number, route, hands); !run.reachedGoal) return run;
    }
    return std::nullopt;
}

std::string describeFailure(const Plan& plan) {
    return format("no way %s column %d", plan.missedRuby ? "to the ruby before" : "past", plan.lastColumn);
}

/// Plans with each slack in turn, until the real game confirms a route.
template <class Confirms>
std::optional<Route> findRoute(const Course& course, std::span<const int> slacks, const char* name, std::ostream& log,
                               Confirms confirms) {
    for (const int slack : slacks) {
        const Plan plan = planRoute(course, slack);
        // The line is left open: a failed plan ends it here, and otherwise `confirms` has to write
        // the rest and the line break.
        log << "  " << name << " route, " << slack << " frames of slack: ";
        if (!plan.found) {
            log << describeFailure(plan) << '\n';
        } else if (confirms(plan)) {
            return plan.route;
        }
    }
    return std::nullopt;
}

void recordClear(Driver& game, StageReport& report) {
    auto& scene = static_cast<PlayScene&>(*Director::get().getRunningScene());
    // Reaching the goal comes before the popup, so the game has to run on until it shows; the
    // stars are read after that.
    game.until("the clear popup", [&] { return scene.getChildByTag(TAG_CLEAR_LAYER) != nullptr; });
    report.cleared = true;
    report.halfStars = ZoDataManager::get()->getChapterWrapper()->getStageStarCount(currentStage().chapterIndex,
                                                                                    currentStage().stageIndex);
}

void checkRoutes(Driver& game, StageReport& report) {
    const std::string file = routeFile(report.number.chapter, report.number.stage);
    if (!std::filesystem::exists(file)) return report.faults.push_back("it has no route yet");
    const StageRoutes routes = loadRoutes(file);
    // Plays in the stage that checkStage has just entered. It has to come before the slack runs,
    // because recordClear reads the scene that this replay ends in.
    const RunResult best = replay(game, routes.best);
    report.score = best.score;
    report.seconds = best.seconds;
    if (best.reachedGoal) recordClear(game, report);
    // A run that misses the goal leaves halfStars at 0, so it ends up here as well.
    if (report.halfStars < kFullGrade) report.faults.push_back("the best route " + best.describe());
    if (report.tag == STAGE_TAG_NORMAL && best.reachedGoal &&
        (best.seconds < kShortestSeconds || best.seconds > kLongestSeconds)) {
        report.faults.push_back(format("it lasts %.0f seconds", best.seconds));
    }

    std::optional<RunResult> slip;
    // Goes down from 4 to the first slack with no slip, or to 0. If 4 and 3 fail and 2 holds,
    // slackFrames is 2 and `slip` is the failure at 3, which is why the fault below names
    // slackFrames + 1.
    for (report.slackFrames = kMostSlack; report.slackFrames > 0; --report.slackFrames) {
        const std::optional<RunResult> run = findSlip(game, report.number, routes.safe, report.slackFrames);
        if (!run) break;
        slip = run;
    }
    // `slip` has a value here: at most 3 frames are needed, so a smaller count means that at least
    // the run with 4 failed.
    if (report.slackFrames < slackNeededFor(report.tag)) {
        report.faults.push_back(format("%d frames off, the safe route ", report.slackFrames + 1) + slip->describe());
    }
    report.clearsIdle = play(game, report.number, {}).reachedGoal;
}

void checkFight(Driver& game, StageReport& report) {
    // The player is a temporary that lives until the end of this statement, and so through the
    // whole fight.
    const FightResult fight = playFight(game, *makeBossPlayer(report.number.chapter));
    report.score = fight.score;
    report.seconds = static_cast<float>(fight.seconds);
    if (fight.isWon()) recordClear(game, report);
    if (report.halfStars < kFullGrade) {
        report.faults.push_back(format("the fight was %s with %d candies and %d rubies",
                                       fight.isWon() ? "won" : "not won", fight.score, fight.rubies));
    }

    // The first fight has used up the stage, so the idle one needs a fresh start. The plain
    // BossPlayer never touches the screen; if it wins, the stage asks nothing of the player.
    enter(game, report.number);
    BossPlayer idle;
    report.clearsIdle = playFight(game, idle).isWon();
}

}  // namespace

std::vector<StageNumber> listStages(int onlyChapter) {
    std::vector<StageNumber> stages;
    for (int chapter = 1; chapter <= bake::maps::kChapters; ++chapter) {
        for (int stage = 1; stage <= bake::maps::kHardBossStage; ++stage) {
            // Numbers without a map are passed over, so a chapter may have gaps. The list is in
            // order of chapter, then stage.
            const bool exists =
                std::filesystem::exists(contentDir() + format("/Maps/Chapter%d/%02d.map", chapter, stage));
            if (exists && (onlyChapter == 0 || onlyChapter == chapter)) stages.push_back({chapter, stage});
        }
    }
    return stages;
}

bool solveStage(Driver& game, StageNumber number, std::ostream& log) {
    PlayScene& scene = enter(game, number);
    if (currentStage().isBoss()) throw DriveError("a boss is fought by its player, and has no route");
    const Course bare(scene, false);
    const Course rich(scene, true);
    const int needed = slackNeededFor(currentStage().tag);
    log << format("%d-%02d, with a grade of %d\n", number.chapter, number.stage, currentStage().gradeCandy);

    std::vector<int> slacks;
    // Tries 4 and 3 for most stages, and 4, 3 and 2 for the hard ones.
    for (int slack = kMostSlack; slack >= needed; --slack) slacks.push_back(slack);
    const std::optional<Route> safe = findRoute(bare, slacks, "safe", log, [&](const Plan& plan) {
        // Tested with the slack that the stage needs, not the one it was planned with: a route
        // planned with 4 frames passes if it holds at 3.
        const std::optional<RunResult> slip = findSlip(game, number, plan.route, needed);
        log << (slip ? "in the game it " + slip->describe() : format("%zu touches", plan.route.size())) << '\n';
        return !slip;
    });
    const std::optional<Route> best = findRoute(rich, kRubySlacks, "best", log, [&](const Plan& plan) {
        // Steady hands are enough for the best route, but the game itself must count all the
        // rubies, whatever the plan says.
        const RunResult run = play(game, number, plan.route);
        log << format("%zu touches for %d candies; in the game it ", plan.route.size(), plan.score) << run.describe()
            << '\n';
        return run.reachedGoal && run.rubies == kRubiesPerStage;
    });

    // Stored only as a pair: if either search fails, a route file from before stays as it was. The
    // best route is searched for even without a safe one, so the log tells of both.
    if (safe && best) saveRoutes(routeFile(number.chapter, number.stage), {*best, *safe});
    return safe && best;
}

StageReport checkStage(Driver& game, StageNumber number) {
    enter(game, number);
    StageReport report{number, currentStage().tag};
    if (currentStage().isBoss()) {
        checkFight(game, report);
    } else {
        checkRoutes(game, report);
    }
    // Holds for bosses too, as both checks set clearsIdle.
    if (report.clearsIdle) report.faults.emplace_back("it clears with no touch at all");
    return report;
}

}  // namespace tools
