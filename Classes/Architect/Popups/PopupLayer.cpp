#include "Architect/Popups/PopupLayer.h"

#include <algorithm>

#include "Scene/ColorLayer.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

constexpr Rgba kDimColor{0, 0, 0, 170};
constexpr int kDimZ = -100;

void collectModalPopups(Node& node, std::vector<PopupLayer*>& found) {
    if (auto* popup = dynamic_cast<PopupLayer*>(&node); popup && popup->isModal()) found.push_back(popup);
    for (const Ref<Node>& child : node.getChildren()) collectModalPopups(*child, found);
}

/// The modal popups of its tree that are drawn over it.
std::vector<PopupLayer*> findModalPopupsOver(PopupLayer& popup) {
    Node* root = &popup;
    while (root->getParent()) root = root->getParent();
    std::vector<PopupLayer*> found;
    collectModalPopups(*root, found);
    std::erase_if(found, [&](const PopupLayer* other) { return !isDrawnOver(*other, popup); });
    return found;
}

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
    if (!modal_) return;
    InputDispatcher& input = Director::get().getInput();
    // It has come in as the newest, which is asked first. One that comes under others, as an offer that a screen
    // opens after an alert, would take the touches meant for the popups drawn over it while their buttons looked live.
    // Going behind them keeps the order of the others, and with it the place of one asked before the popups shown.
    if (!asksBeforePopupsShown_) {
        for (PopupLayer* above : findModalPopupsOver(*this)) input.putBehind(this, above);
    }
    // A finger that was down on a button below, such as the options of a pause popup, would press it when it lifts.
    input.cancelTouchesBehind(this);
}

}  // namespace nubbo
