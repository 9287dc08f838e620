#pragma once

#include <vector>

#include "Core/Geometry.h"
#include "Graphics/GraphicsTypes.h"

namespace engine {

class Texture;

/// Gathers the quads of one texture and blend into single draw calls on the platform's graphics device. A quad may join
/// an earlier batch of its texture when it overlaps nothing drawn since, which changes no pixel: the shop's rows, each
/// a card, an icon and some text, then take a few calls for all the rows instead of a few each. Without a device it
/// draws nothing, but builds and counts all the same.
class Renderer {
public:
    void beginFrame(Size window);
    void endFrame();

    /// Draws `textureRect` (pixels from the top left) over `localRect` as `toWindow` places it, tinted by a colour with
    /// straight alpha. A null texture gives the plain colour. A rectangle with a negative width or height runs
    /// backwards from its x or y, so {x + w, y, -w, h} is {x, y, w, h} mirrored.
    void drawQuad(const Texture* texture, const Rect& textureRect, const Rect& localRect, const Transform& toWindow,
                  Rgba colour, Blend blend = Blend::Normal);

    /// Of the frame ended last, not counting what lay off screen.
    int getDrawCalls() const { return drawCalls_; }
    int getQuadCount() const { return quadCount_; }

    /// After a new context has been made.
    void resetState();

private:
    /// What a quad covers in the window.
    struct Box {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };
    struct Batch {
        const Texture* texture = nullptr;
        TextureId textureId = kNoTexture;
        Blend blend = Blend::Normal;
        std::vector<Quad> quads;
        std::vector<Box> boxes;  ///< One for each of the first quads.
        Box bounds;
    };

    /// The batch that a quad covering `box` may join without changing the picture, or null.
    Batch* findBatch(const Texture* texture, Blend blend, const Box& box);
    Batch& startBatch(const Texture* texture, Blend blend);
    void drawBatches();
    void clearBatches();

    Size window_;
    /// Those in use this frame come first; the rest keep their memory for later frames.
    std::vector<Batch> batches_;
    std::size_t batchesUsed_ = 0;
    int drawCalls_ = 0;
    int quadCount_ = 0;
};

}  // namespace engine
