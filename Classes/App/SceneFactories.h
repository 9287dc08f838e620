#pragma once

#include "App/SceneState.h"
#include "Scene/Scene.h"

namespace nubbo {

/// The screen of a state, whose resources have been loaded. Null when it cannot be made.
Ref<Scene> makeScene(SceneState state);

}  // namespace nubbo
