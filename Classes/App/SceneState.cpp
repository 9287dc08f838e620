/*
 * Converts screen states to their names and back, using the position in one name table.
 */
#include "App/SceneState.h"

#include <algorithm>
#include <array>

namespace nubbo {
namespace {

// In the order of the enumeration, from SCENE_BOOT.
constexpr auto kNames = std::to_array<std::string_view>(
    {"SCENE_BOOT", "SCENE_MAIN", "SCENE_SELECT", "SCENE_NORMAL_STAGE", "SCENE_BOSS1", "SCENE_BOSS2", "SCENE_BOSS3",
     "SCENE_BOSS4", "SCENE_BOSS5", "SCENE_BLITZ", "SCENE_SHOP", "SCENE_NOTICE", "SCENE_ACHIEVE", "SCENE_CREDIT",
     "SCENE_CUT_CHAPTER_OPENING", "SCENE_CUT_BEFORE_BOSS", "SCENE_CUT_AFTER_BOSS"});
// The states count from 1, so the last one equals the number of names, 17.
static_assert(kNames.size() == SCENE_CUT_AFTER_BOSS);

}  // namespace

std::string_view sceneStateName(SceneState state) {
    // An int cast to the enumeration may lie outside it.
    const bool known = state >= SCENE_BOOT && state <= SCENE_CUT_AFTER_BOSS;
    return known ? kNames[state - SCENE_BOOT] : "SCENE_UNKNOWN";
}

std::optional<SceneState> sceneStateFromName(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    // "SCENE_SELECT" is found at index 2, which gives state 3.
    return static_cast<SceneState>(SCENE_BOOT + (found - kNames.begin()));
}

}  // namespace nubbo
