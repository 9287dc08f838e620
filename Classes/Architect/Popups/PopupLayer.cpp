#include "Architect/Popups/PopupLayer.h"

#include <algorithm>

#include "Scene/ColorLayer.h"

namespace nubbo {
namespace {

constexpr Rgba kDimColor{0, 0, 0, 170};
constexpr int kDimZ = -100;

}  // namespace

void PopupLayer::Initialize(bool dim, bool modal) {
    if (dim) {
        // Larger than the window, so that it still covers it while the popup slides or shakes.
        dimLayer_ = addChild(make<ColorLayer>(kDimColor, screenSize() * 2), kDimZ);
        const Vec2 corner = designToWindow(-kDesignCentre);
        dimLayer_->setPosition({std::min(corner.x, 0.0f), std::min(corner.y, 0.0f)});
    }
    modal_ = modal;
    if (modal) enableTargetedTouches(kModalTouchPriority, Swallow::Yes);
}

}  // namespace nubbo
