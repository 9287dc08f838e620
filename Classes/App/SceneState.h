// The names of the game's screens.
#pragma once

#include <optional>
#include <string_view>

#include "App/Prelude.h"

namespace nubbo {

enum SceneState : int {
    SCENE_BOOT = 1,
    SCENE_MAIN,
    SCENE_SELECT,
    SCENE_NORMAL_STAGE,
    SCENE_BOSS1,
    SCENE_BOSS2,
    SCENE_BOSS3,
    SCENE_BOSS4,
    SCENE_BOSS5,
    SCENE_BLITZ,
    SCENE_SHOP,
    SCENE_NOTICE,
    SCENE_ACHIEVE,
    SCENE_CREDIT,
    SCENE_CUT_CHAPTER_OPENING,
    SCENE_CUT_BEFORE_BOSS,
    SCENE_CUT_AFTER_BOSS,
};

constexpr bool isBossStage(SceneState state) {
    return state >= SCENE_BOSS1 && state <= SCENE_BOSS5;
}

/// A normal stage, a boss stage or endless mode.
constexpr bool isPlayedStage(SceneState state) {
    return state >= SCENE_NORMAL_STAGE && state <= SCENE_BLITZ;
}

constexpr bool isCutScene(SceneState state) {
    return state >= SCENE_CUT_CHAPTER_OPENING && state <= SCENE_CUT_AFTER_BOSS;
}

/// The boss stage of a chapter, counted from 0.
constexpr SceneState bossStageOf(int chapterIndex) {
    return static_cast<SceneState>(SCENE_BOSS1 + chapterIndex);
}

/// The enumerator as text, such as "SCENE_MAIN".
std::string_view sceneStateName(SceneState state);
std::optional<SceneState> sceneStateFromName(std::string_view name);

}  // namespace nubbo
