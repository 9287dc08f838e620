/*
 * Quads are turned into window coordinates at once but reach the device in endFrame, batch by
 * batch in the order the batches were started. drawQuad drops what cannot be seen, asks findBatch
 * for a batch to join and otherwise starts one, then records the quad's bounds for later overlap
 * tests. Batches stay filled after endFrame until beginFrame or resetState clears them, so a frame
 * must open with beginFrame, which also sets the window that quads are tested against.
 */
#include "Graphics/Renderer.h"

#include <algorithm>

#include "Core/Platform.h"
#include "Graphics/GraphicsDevice.h"
#include "Graphics/PixelPacking.h"
#include "Graphics/Texture.h"

namespace engine {
namespace {

/// How many batches back a quad may look for its own, and how many quads of a batch in between are compared with it
/// one by one. Both bound the cost of a frame of many textures.
constexpr std::size_t kBatchesLookedBack = 16;
constexpr std::size_t kQuadsCompared = 64;

}  // namespace

void Renderer::beginFrame(Size window) {
    window_ = window;
    drawCalls_ = 0;
    quadCount_ = 0;
    clearBatches();
    if (GraphicsDevice* device = platform().graphics) device->beginFrame(window);
}

void Renderer::endFrame() {
    drawBatches();
}

void Renderer::drawQuad(const Texture* texture, const Rect& textureRect, const Rect& localRect,
                        const Transform& toWindow, Rgba colour, Blend blend) {
    if (colour.a == 0 || localRect.width == 0 || localRect.height == 0) return;
    const Vec2 corner = toWindow.apply({localRect.x, localRect.y});
    const Vec2 across = Vec2{toWindow.a, toWindow.b} * localRect.width;
    const Vec2 up = Vec2{toWindow.c, toWindow.d} * localRect.height;
    // Negative parts of both edge vectors go to the low sides and positive parts to the high ones,
    // which bounds rotated and mirrored quads too: with corner.x 10, across.x -4 and up.x 3, left
    // is 6 and right is 13.
    const Box box{corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                  corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f),
                  corner.x + std::max(across.x, 0.0f) + std::max(up.x, 0.0f),
                  corner.y + std::max(across.y, 0.0f) + std::max(up.y, 0.0f)};
    // A quad wholly outside the window is dropped; its bounds are the ones batching compares.
    if (!(box.right > 0 && box.left < window_.width && box.top > 0 && box.bottom < window_.height)) return;
    Batch* batch = findBatch(texture, blend, box);
    if (!batch) batch = &startBatch(texture, blend);

    const Vec2 texel = texture ? texture->getTexelSize() : Vec2{};
    // Texture rows count from the top while the window's y grows upwards, so the corners at the
    // rectangle's y take `bottom`. Without a texture the texel is zero, and so are all
    // coordinates.
    const float left = textureRect.x * texel.x;
    const float right = (textureRect.x + textureRect.width) * texel.x;
    const float top = textureRect.y * texel.y;
    const float bottom = (textureRect.y + textureRect.height) * texel.y;
    const Rgba tint = premultiply(colour);
    batch->quads.push_back({{{corner, {left, bottom}, tint},
                             {corner + across, {right, bottom}, tint},
                             {corner + up, {left, top}, tint},
                             {corner + across + up, {right, top}, tint}}});
    // Beyond this many, only the bounds are ever compared.
    if (batch->quads.size() <= kQuadsCompared) batch->boxes.push_back(box);
    // A reused batch still holds the bounds of its last use, so its first quad replaces them and
    // later ones widen them.
    Box& bounds = batch->bounds;
    bounds = batch->quads.size() == 1 ? box
                                      : Box{std::min(bounds.left, box.left), std::min(bounds.bottom, box.bottom),
                                            std::max(bounds.right, box.right), std::max(bounds.top, box.top)};
    ++quadCount_;
}

void Renderer::resetState() {
    clearBatches();
    if (GraphicsDevice* device = platform().graphics) device->resetState();
}

Renderer::Batch* Renderer::findBatch(const Texture* texture, Blend blend, const Box& box) {
    // Touching edges share no pixel.
    const auto overlap = [&](const Box& other) {
        return box.left < other.right && other.left < box.right && box.bottom < other.top && other.bottom < box.top;
    };
    // Joining an older batch draws the quad before all later batches, so the walk starts at the
    // newest and ends at the first one the quad may overlap. A full batch of the same texture and
    // blend ends it too.
    for (std::size_t i = batchesUsed_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.texture == texture && batch.blend == blend)
            return batch.quads.size() < std::size_t{kMaxQuadsPerDraw} ? &batch : nullptr;
        if (batchesUsed_ - i >= kBatchesLookedBack) return nullptr;
        if (!overlap(batch.bounds)) continue;
        // Boxes cover just the first 64 quads of a batch; from the 65th on, overlapping bounds
        // alone count as a hit.
        if (batch.quads.size() > kQuadsCompared || std::ranges::any_of(batch.boxes, overlap)) return nullptr;
    }
    return nullptr;
}

void Renderer::clearBatches() {
    for (std::size_t i = 0; i < batchesUsed_; ++i) {
        batches_[i].quads.clear();
        batches_[i].boxes.clear();
    }
    batchesUsed_ = 0;
}

Renderer::Batch& Renderer::startBatch(const Texture* texture, Blend blend) {
    if (batchesUsed_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchesUsed_++];
    batch.texture = texture;
    // The id is taken now, so drawBatches needs the texture pointer for nothing but its null test.
    batch.textureId = texture ? texture->getId() : kNoTexture;
    batch.blend = blend;
    return batch;
}

void Renderer::drawBatches() {
    GraphicsDevice* device = platform().graphics;
    for (std::size_t i = 0; i < batchesUsed_; ++i) {
        const Batch& batch = batches_[i];
        // A texture that did not reach the device must not show as a plain box.
        const bool textureIsLost = batch.texture && batch.textureId == kNoTexture;
        if (device && !textureIsLost) device->drawQuads(batch.quads, batch.textureId, batch.blend);
        ++drawCalls_;
    }
}

}  // namespace engine
