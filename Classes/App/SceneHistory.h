#pragma once

#include <optional>
#include <vector>

#include "App/SceneState.h"

namespace nubbo {

/// The screens that "back" walks through. The boot state stays at the bottom.
class SceneHistory {
public:
    SceneState top() const { return states_.back(); }
    /// Bottom first.
    const std::vector<SceneState>& getStates() const { return states_; }

    void push(SceneState state) { states_.push_back(state); }
    /// On top of the boot state alone, this pushes.
    void replaceTop(SceneState state);
    /// Never takes the boot state.
    void pop();

    /// A boss stage or a cut scene is never returned to: drops the one that lies directly below the top, and gives it.
    std::optional<SceneState> dropPassedScreen();

private:
    std::vector<SceneState> states_{SCENE_BOOT};
};

}  // namespace nubbo
