#pragma once

#include <vector>

#include "App/SceneState.h"

namespace nubbo {

struct SceneStateNode {
    SceneState state;
    /// False while a loading scene stands in for the screen.
    bool builtFromLoading = false;
};

/// The screens that "back" walks through, bottom first. The boot entry stays at the bottom.
using SceneHistory = std::vector<SceneStateNode>;

}  // namespace nubbo
