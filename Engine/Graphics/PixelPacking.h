// Turns straight-alpha colours into what the graphics device takes.
#pragma once

#include "Graphics/GraphicsTypes.h"
#include "Graphics/Image.h"

namespace engine {

constexpr Rgba premultiply(Rgba colour) {
    if (colour.a == 255) return colour;
    if (colour.a == 0) return {0, 0, 0, 0};
    const auto scale = [&](unsigned channel) { return static_cast<std::uint8_t>((channel * colour.a + 127) / 255); };
    return {scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
}

/// Premultiplied rows of `width` by `height`. Where that is more than the image, its last column and row are
/// repeated, so that filtering at its edges picks up nothing foreign.
Bytes packPixels(const Image& image, int width, int height, PixelFormat format);

}  // namespace engine
