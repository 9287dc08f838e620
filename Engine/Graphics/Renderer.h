#pragma once

#include <vector>

#include "Core/Geometry.h"
#include "Graphics/GraphicsTypes.h"

namespace engine {

class Texture;

/// Gathers consecutive quads of one texture and blend into single draw calls on the platform's graphics device.
/// Without a device it draws nothing, but builds and counts all the same.
class Renderer {
public:
    void beginFrame(Size window);
    void endFrame();

    /// Draws `textureRect` (pixels from the top left) over `localRect` as `toWindow` places it, tinted by a colour with
    /// straight alpha. A null texture gives the plain colour. A rectangle with a negative width or height runs
    /// backwards from its x or y, so {x + w, y, -w, h} is {x, y, w, h} mirrored.
    void drawQuad(const Texture* texture, const Rect& textureRect, const Rect& localRect, const Transform& toWindow,
                  Rgba colour, Blend blend = Blend::Normal);

    /// Of the frame begun last, not counting what lay off screen.
    int getDrawCalls() const { return drawCalls_; }
    int getQuadCount() const { return quadCount_; }

    /// After a new context has been made.
    void resetState();

private:
    void flush();

    Size window_;
    std::vector<Quad> batch_;
    const Texture* batchTexture_ = nullptr;
    TextureId batchTextureId_ = kNoTexture;
    Blend batchBlend_ = Blend::Normal;
    int drawCalls_ = 0;
    int quadCount_ = 0;
};

}  // namespace engine
