/*
 * Edits the stack of visited screens without ever emptying it.
 */
#include "App/SceneHistory.h"

namespace nubbo {

void SceneHistory::replaceTop(SceneState state) {
    pop();
    push(state);
}

void SceneHistory::pop() {
    if (states_.size() > 1) states_.pop_back();
}

std::optional<SceneState> SceneHistory::dropPassedScreen() {
    if (states_.size() < 2) return std::nullopt;
    const auto below = states_.end() - 2;
    const SceneState passed = *below;
    if (!isBossStage(passed) && !isCutScene(passed)) return std::nullopt;
    // From boot, select, boss 1, shop, this removes boss 1 and leaves the shop on top.
    states_.erase(below);
    return passed;
}

}  // namespace nubbo
