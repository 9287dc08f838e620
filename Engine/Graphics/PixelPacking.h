// Turns straight-alpha colours into what the graphics device takes.
#pragma once

#include <bit>
#include <memory>

#include "Graphics/GraphicsTypes.h"
#include "Graphics/Image.h"

namespace engine {

constexpr Rgba premultiply(Rgba colour) {
    if (colour.a == 255) return colour;
    if (colour.a == 0) return {0, 0, 0, 0};
    const auto scale = [&](unsigned channel) { return static_cast<std::uint8_t>((channel * colour.a + 127) / 255); };
    return {scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
}

/// The side that a device which takes powers of two only gives a picture.
constexpr int toPowerOfTwo(int side) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
}

/// Premultiplied rows of `width` by `height`. Where that is more than the image, its last column and row are
/// repeated, so that filtering at its edges picks up nothing foreign.
Bytes packPixels(const Image& image, int width, int height, PixelFormat format);

/// A picture made ready for the graphics device: premultiplied, in its texture's format, and padded where the device
/// takes powers of two only. Making it takes a while for a large sheet, so the texture cache does so on its loader
/// threads and leaves only the upload to the drawing thread.
struct TexturePixels {
    /// The picture's own size; the texture's is that or the powers of two above it.
    int imageWidth = 0;
    int imageHeight = 0;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA8888;
    /// Empty when the picture came without pixels, as it does where nothing is drawn.
    Bytes bytes;

    /// `padded` is whether the device needs powers of two; a texture asks its device itself.
    static TexturePixels prepare(Image image, PixelFormat format, bool padded);
};

/// What the texture cache's loader threads hand over: null when a picture could not be read.
using PreparedPixels = std::shared_ptr<TexturePixels>;

}  // namespace engine
