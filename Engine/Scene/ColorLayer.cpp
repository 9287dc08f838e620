/*
 * Fills its content rectangle with one untextured colour, whose alpha is held as the node's
 * opacity, so later opacity changes affect the fill too.
 */
#include "Scene/ColorLayer.h"

namespace engine {

ColorLayer::ColorLayer(Rgba color) {
    setFill(color);
}

ColorLayer::ColorLayer(Rgba color, Size size) : ColorLayer(color) {
    setContentSize(size);
}

void ColorLayer::setFill(Rgba color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWindow) {
    // A wholly transparent layer sends no quad.
    if (getOpacity() == 0) return;
    const auto [width, height] = getContentSize();
    renderer.drawQuad(nullptr, {}, {0, 0, width, height}, toWindow, getTint(), blend_);
}

}  // namespace engine
