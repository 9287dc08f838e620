/*
 * Works out how the design canvas is scaled and centred in a window, and converts positions
 * between the two. The constructor computes the values, and the free functions read the current
 * ones from GameManager.
 */
#include "App/ScreenMetrics.h"

#include <algorithm>

#include "App/GameManager.h"

namespace nubbo {
namespace {

constexpr float kLowResolutionArtScale = 0.5f;

Vec2 canvasCorner() {
    const GameManager* game = GameManager::get();
    return Vec2{game->getScreenPaddingX(), game->getScreenPaddingY()} / 2;
}

}  // namespace

ScreenMetrics::ScreenMetrics(Size window, bool lowResolution) : screen(window) {
    const Vec2 stretch{window.width / kDesignSize.width, window.height / kDesignSize.height};
    // The smaller stretch keeps the whole canvas visible. A window of 1280 by 800 stretches by
    // 1.33 and 1.25, so 1.25 is used, the canvas covers 1200 by 800, and padding is 80 by 0.
    posScaleStandard = std::min(stretch.x, stretch.y);
    padding = Vec2{window.width, window.height} - Vec2{kDesignSize.width, kDesignSize.height} * posScaleStandard;

    const float art = lowResolution ? kLowResolutionArtScale : 1;
    nodeScale = stretch / art;
    nodeScaleStandard = posScaleStandard / art;
}

float posScale() {
    return GameManager::get()->getPosScaleStandard();
}

float nodeScale() {
    return GameManager::get()->getNodeScaleStandard();
}

float artScale() {
    return GameManager::isLowResolution ? kLowResolutionArtScale : 1;
}

Size screenSize() {
    return {GameManager::get()->getScreenWidth(), GameManager::get()->getScreenHeight()};
}

Vec2 designToWindow(Vec2 design) {
    return design * posScale() + canvasCorner();
}

Rect designToWindow(const Rect& design) {
    // Only the corner is shifted by the margin; the size is just scaled.
    const Vec2 corner = designToWindow(Vec2{design.x, design.y});
    return {corner.x, corner.y, design.width * posScale(), design.height * posScale()};
}

Vec2 windowToDesign(Vec2 window) {
    return (window - canvasCorner()) / posScale();
}

Vec2 toInner(Vec2 fullSize) {
    return fullSize * artScale();
}

}  // namespace nubbo
