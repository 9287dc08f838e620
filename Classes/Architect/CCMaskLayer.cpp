/*
 * Splits the window around a hole into four strips in Initialize, which must run first, and fills
 * them with one translucent colour in draw.
 */
#include "Architect/CCMaskLayer.h"

#include "App/ScreenMetrics.h"
#include "Graphics/Renderer.h"

namespace nubbo {
namespace {

constexpr Rgba kMaskColor{0, 0, 0, 130};

}  // namespace

void CCMaskLayer::Initialize(const Rect& hole) {
    // A pinwheel around the hole, so that no pixel is darkened twice.
    hole_ = hole;
    const Size window = screenSize();
    maskQuads_ = {
        Rect::fromEdges(0, 0, hole.left(), hole.top()),
        Rect::fromEdges(0, hole.top(), hole.right(), window.height),
        Rect::fromEdges(hole.right(), hole.bottom(), window.width, window.height),
        Rect::fromEdges(hole.left(), 0, window.width, hole.bottom()),
    };
}

void CCMaskLayer::draw(Renderer& renderer, const Transform& toWindow) {
    for (const Rect& quad : maskQuads_) {
        // A hole that reaches a window edge leaves a strip without area on that side, which is
        // skipped.
        if (quad.width > 0 && quad.height > 0) renderer.drawQuad(nullptr, {}, quad, toWindow, kMaskColor);
    }
}

}  // namespace nubbo
