// What each screen needs to have loaded.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "App/Loading/AnimOwners.h"
#include "App/SceneState.h"

namespace nubbo {

namespace load {

/// A sheet whose texture loads in the background; its frames are added when everything has loaded.
struct Sheet {
    std::string plist;
};

/// A sheet that is added at once, because an owner builds on its frames.
struct SheetAtOnce {
    std::string plist;
};

struct Animations {
    AnimOwner owner;
    AnimOptions options = {};
};

/// The effects of a stage.
struct Particles {};

}  // namespace load

using LoadingStep = std::variant<load::Sheet, load::SheetAtOnce, load::Animations, load::Particles>;

/// In order. Chapters and stages count from 0, and matter only to a normal stage and to endless mode.
std::vector<LoadingStep> getLoadingSteps(SceneState state, int chapter, int stage);

}  // namespace nubbo
