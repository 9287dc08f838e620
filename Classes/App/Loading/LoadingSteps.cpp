/*
 * Turns a state, and for stages the chapter and stage, into the ordered list of steps that
 * LoadingScene runs. Menus have short fixed lists, while played stages share one builder that adds
 * or leaves out steps by state. It loads nothing itself.
 */
#include "App/Loading/LoadingSteps.h"

#include <algorithm>

#include "Core/Format.h"

namespace nubbo {
namespace {

using namespace load;
using Steps = std::vector<LoadingStep>;

constexpr int kChapterCount = 5;

// The stages that teach something, as (chapter, stage), counted from 1 like their sheets' names.
constexpr std::pair<int, int> kTutorialStages[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {3, 1}, {5, 1}};

void addTutorial(Steps& steps, int chapter, int stage) {
    // The table counts from 1 and the arguments from 0: chapter 1, stage 1 matches {2, 2} and
    // gives "Tutorial/Nubbo_kit_tutorial_2_02.plist".
    if (std::ranges::count(kTutorialStages, std::pair{chapter + 1, stage + 1}) == 0) return;
    steps.emplace_back(Animations{AnimOwner::Tutorial});
    steps.emplace_back(Sheet{format("Tutorial/Nubbo_kit_tutorial_%d_%02d.plist", chapter + 1, stage + 1)});
}

Steps getStageSteps(SceneState state, int chapter, int stage) {
    // A boss state sets the chapter itself, whatever was passed in. This needs the boss states to
    // be consecutive: SCENE_BOSS3 must give 2, and so the terrain of chapter 3.
    if (isBossStage(state)) chapter = state - SCENE_BOSS1;
    const AnimOptions options{.endless = state == SCENE_BLITZ, .fifthBoss = state == SCENE_BOSS5};

    Steps steps;
    if (options.endless) steps.emplace_back(Sheet{"UI/Nubbo_kit_mission.plist"});
    steps.emplace_back(Sheet{"UI/Nubbo_kit_minishop.plist"});
    // A chapter outside 0 to 4 gets no terrain sheet.
    if (chapter >= 0 && chapter < kChapterCount) {
        steps.emplace_back(Sheet{format("Terrain/Nubbo_kit_terrain_chapter%d.plist", chapter + 1)});
    }
    if (state == SCENE_NORMAL_STAGE) addTutorial(steps, chapter, stage);

    steps.emplace_back(Animations{AnimOwner::Hero, options});
    // The fourth boss brings its own ground.
    if (state != SCENE_BOSS4) steps.emplace_back(Animations{AnimOwner::Blocks});
    steps.emplace_back(Animations{AnimOwner::Items, options});
    steps.emplace_back(Animations{AnimOwner::Hud});
    if (isBossStage(state)) {
        // Relies on the bosses being consecutive in AnimOwner too: chapter 2 gives 4 + 2 = 6,
        // which is Boss3.
        steps.emplace_back(Animations{static_cast<AnimOwner>(static_cast<int>(AnimOwner::Boss1) + chapter)});
    }
    steps.emplace_back(Particles{});
    return steps;
}

}  // namespace

Steps getLoadingSteps(SceneState state, int chapter, int stage) {
    switch (state) {
        case SCENE_MAIN: return {SheetAtOnce{"UI/Nubbo_kit_main.plist"}, Animations{AnimOwner::Title}};
        case SCENE_SELECT: return {Sheet{"UI/Nubbo_kit_stage.plist"}};
        case SCENE_SHOP: return {Animations{AnimOwner::Shop}};
        case SCENE_NOTICE: return {Animations{AnimOwner::Notices}};
        case SCENE_ACHIEVE: return {Animations{AnimOwner::Achievements}};
        case SCENE_CREDIT:
            return {Sheet{"Credit/Nubbo_kit_terrain_credit.plist"}, Animations{AnimOwner::Hero, {.credits = true}}};
        // The boot state and others without a case load nothing.
        default: return isPlayedStage(state) ? getStageSteps(state, chapter, stage) : Steps{};
    }
}

}  // namespace nubbo
