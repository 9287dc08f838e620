#include "Architect/Popups/PopupLayer.h"

#include <algorithm>

#include "Scene/ColorLayer.h"
#include "Scene/Director.h"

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

void PopupLayer::onEnter() {
    MyMenuLayer::onEnter();
    // A finger that was down on a button below, such as the options of a pause popup, would press it when it lifts.
    if (modal_) Director::get().getInput().cancelTouchesBehind(this);
}

}  // namespace nubbo
