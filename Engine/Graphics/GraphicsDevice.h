#pragma once

#include <span>

#include "Graphics/GraphicsTypes.h"
#include "Graphics/Image.h"

namespace engine {

/// What the engine needs of the graphics hardware. Only for the drawing thread, with its context current.
class GraphicsDevice {
public:
    /// Takes itself off the platform, so that textures which outlive it leave it alone.
    virtual ~GraphicsDevice();

    /// Sets up a context that is new.
    virtual void resetState() = 0;
    /// Whether the sides of a texture may be other than powers of two.
    virtual bool acceptsAnyTextureSize() const = 0;

    /// Takes premultiplied rows from the top, tightly packed. Returns kNoTexture when the device cannot hold it.
    virtual TextureId createTexture(int width, int height, PixelFormat format, ByteView pixels) = 0;
    virtual void updateTexture(TextureId texture, const Rect& area, PixelFormat format, ByteView pixels) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    /// Clears the window to black.
    virtual void beginFrame(Size window) = 0;
    /// One draw call of at most kMaxQuadsPerDraw. With kNoTexture the quads have their plain colours.
    virtual void drawQuads(std::span<const Quad> quads, TextureId texture, Blend blend) = 0;
    /// The frame drawn last, opaque.
    virtual Image readPixels() = 0;
};

}  // namespace engine
