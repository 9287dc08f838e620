#pragma once

#include <cstdint>
#include <vector>

#include "Graphics/GraphicsDevice.h"

namespace engine {

/// OpenGL ES 1.1, on whichever context is current. It may be made before there is one, and outlives lost ones.
class GlesDevice : public GraphicsDevice {
public:
    GlesDevice();

    void resetState() override;
    bool acceptsAnyTextureSize() const override;

    TextureId createTexture(int width, int height, PixelFormat format, ByteView pixels) override;
    void updateTexture(TextureId texture, const Rect& area, PixelFormat format, ByteView pixels) override;
    void destroyTexture(TextureId texture) override;

    void beginFrame(Size window) override;
    void drawQuads(std::span<const Quad> quads, TextureId texture, Blend blend) override;
    Image readPixels() override;

private:
    std::vector<std::uint16_t> indices_;
    Size window_;
};

}  // namespace engine
