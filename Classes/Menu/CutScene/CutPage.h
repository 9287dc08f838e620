// Which pictures go with each scene of the script.
#pragma once

#include <string>

#include "App/SceneState.h"
#include "Core/Geometry.h"

namespace nubbo {

/// The script has three scenes for each chapter. The last of them begins the ending, and all further ones continue it.
inline constexpr int kFirstEndingScene = 14;

/// The script's scene for a cut-scene state in a chapter, counted from 0.
int getCutSceneIndex(SceneState state, int chapter);

/// A background with a frame animation on it.
struct CutPage {
    /// Such as "cut0102". The files and frames are named after it.
    std::string name;
    int frameCount = 0;
    Vec2 animationPosition;
    Vec2 backgroundPosition;
    /// Whether a still picture lies over the animation from the start.
    bool hasOverlay = false;

    std::string getBackgroundFile() const { return "CutScene/" + name + "_bg.png"; }
    std::string getOverlayFile() const { return "CutScene/" + name + "_layer.png"; }
    std::string getSheetFile() const { return "CutScene/" + name + ".plist"; }
    std::string getFramePattern() const { return name + "_%02d.png"; }
};

/// The ending's later pages are told apart by how far they are from the script's end.
CutPage getCutPage(int sceneIndex, int sceneCount);

}  // namespace nubbo
