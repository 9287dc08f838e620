#include "Graphics/Renderer.h"

#include <algorithm>

#include "Core/Platform.h"
#include "Graphics/GraphicsDevice.h"
#include "Graphics/PixelPacking.h"
#include "Graphics/Texture.h"

namespace engine {
namespace {

/// Whether a parallelogram reaches into 0 to `limit` along one axis, given a corner and its two sides along that axis.
bool reachesInto(float limit, float corner, float sideA, float sideB) {
    return corner + std::max(sideA, 0.0f) + std::max(sideB, 0.0f) > 0 &&
           corner + std::min(sideA, 0.0f) + std::min(sideB, 0.0f) < limit;
}

}  // namespace

void Renderer::beginFrame(Size window) {
    window_ = window;
    drawCalls_ = 0;
    quadCount_ = 0;
    batch_.clear();
    batch_.reserve(kMaxQuadsPerDraw);
    if (GraphicsDevice* device = platform().graphics) device->beginFrame(window);
}

void Renderer::endFrame() {
    flush();
}

void Renderer::drawQuad(const Texture* texture, const Rect& textureRect, const Rect& localRect,
                        const Transform& toWindow, Rgba colour, Blend blend) {
    if (colour.a == 0 || localRect.width == 0 || localRect.height == 0) return;
    const Vec2 corner = toWindow.apply({localRect.x, localRect.y});
    const Vec2 across = Vec2{toWindow.a, toWindow.b} * localRect.width;
    const Vec2 up = Vec2{toWindow.c, toWindow.d} * localRect.height;
    if (!reachesInto(window_.width, corner.x, across.x, up.x) || !reachesInto(window_.height, corner.y, across.y, up.y))
        return;

    if (texture != batchTexture_ || blend != batchBlend_ || batch_.size() == kMaxQuadsPerDraw) flush();
    if (batch_.empty()) {
        batchTexture_ = texture;
        batchTextureId_ = texture ? texture->getId() : kNoTexture;
        batchBlend_ = blend;
    }

    const Vec2 texel = texture ? texture->getTexelSize() : Vec2{};
    const float left = textureRect.x * texel.x;
    const float right = (textureRect.x + textureRect.width) * texel.x;
    const float top = textureRect.y * texel.y;
    const float bottom = (textureRect.y + textureRect.height) * texel.y;
    const Rgba tint = premultiply(colour);
    batch_.push_back({{{corner, {left, bottom}, tint},
                       {corner + across, {right, bottom}, tint},
                       {corner + up, {left, top}, tint},
                       {corner + across + up, {right, top}, tint}}});
    ++quadCount_;
}

void Renderer::resetState() {
    batch_.clear();
    if (GraphicsDevice* device = platform().graphics) device->resetState();
}

void Renderer::flush() {
    if (batch_.empty()) return;
    // A texture that did not reach the device must not show as a plain box.
    const bool textureIsLost = batchTexture_ && batchTextureId_ == kNoTexture;
    GraphicsDevice* device = platform().graphics;
    if (device && !textureIsLost) device->drawQuads(batch_, batchTextureId_, batchBlend_);
    ++drawCalls_;
    batch_.clear();
}

}  // namespace engine
