/*
 * Walks the node tree of the running scene and lists the labels and sprites that show in the
 * window. lookAtScreen starts at the root, look carries the transform to window space down the
 * branches, and note appends a node to the Sight if it passes the tests.
 */
#include "Drive/Sight.h"

#include <algorithm>

#include "Scene/Director.h"
#include "Scene/FadeTransition.h"
#include "Scene/Layer.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"

namespace tools {
namespace {

using namespace engine;

// All four corners are needed, since under a rotation or a mirroring any of them can be the
// leftmost or the lowest.
Rect boxAround(Size size, const Transform& toWindow) {
    const Vec2 a = toWindow.apply({0, 0});
    const Vec2 b = toWindow.apply({size.width, 0});
    const Vec2 c = toWindow.apply({0, size.height});
    const Vec2 d = toWindow.apply({size.width, size.height});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return Rect::fromEdges(left, bottom, right, top);
}

void note(const Node& node, const Transform& toWindow, Sight& sight) {
    const Rect box = boxAround(node.getContentSize(), toWindow);
    const Size window = Director::get().getWindowSize();
    if (node.getOpacity() == 0 || box.width == 0 || box.height == 0) return;
    if (!box.intersects({0, 0, window.width, window.height})) return;

    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (!label->getText().empty()) sight.texts.push_back({label->getText(), box});
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getFrame()) {
        if (!sprite->getFrame()->name.empty()) sight.frames.push_back({sprite->getFrame()->name, box});
    }
}

void look(const Node& node, const Transform& parentToWindow, Sight& sight) {
    if (!node.isVisible()) return;
    Transform toParent = node.getTransformToParent();
    if (const auto* layer = dynamic_cast<const Layer*>(&node)) {
        // Standing on the left of the product, the camera's shift applies after the layer's own
        // transform, in the parent's space.
        toParent = Transform{.tx = -layer->getCamera().x, .ty = -layer->getCamera().y} * toParent;
    }
    const Transform toWindow = parentToWindow * toParent;

    // Children with a negative z-order come before the node itself and the others after it; this
    // gives Sight its drawing order.
    for (const Ref<Node>& child : node.getChildren()) {
        if (child->getZOrder() < 0) look(*child, toWindow, sight);
    }
    note(node, toWindow, sight);
    for (const Ref<Node>& child : node.getChildren()) {
        if (child->getZOrder() >= 0) look(*child, toWindow, sight);
    }
}

}  // namespace

Sight lookAtScreen() {
    Sight sight;
    const Scene* scene = Director::get().getRunningScene();
    // During a fade the scene it leads to is walked before the transition's own nodes. Without a
    // running scene the result stays empty.
    if (const auto* fade = dynamic_cast<const FadeTransition*>(scene)) look(*fade->getNextScene(), {}, sight);
    if (scene) look(*scene, {}, sight);
    return sight;
}

}  // namespace tools
