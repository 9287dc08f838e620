#include "Graphics/PixelPacking.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// Sixteen levels a channel would cut a soft gradient into bands; an ordered dither hides them.
constexpr unsigned kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

std::uint16_t toRgba4444(Rgba colour, int x, int y) {
    const unsigned threshold = kDither[y % 4][x % 4] * 16 + 7;
    const auto reduce = [&](unsigned channel) { return (channel * 15 + threshold) / 255; };
    return static_cast<std::uint16_t>(reduce(colour.r) << 12 | reduce(colour.g) << 8 | reduce(colour.b) << 4 |
                                      reduce(colour.a));
}

template <class Convert>
Bytes pack(const Image& image, int width, int height, Convert convert) {
    using Pixel = decltype(convert(Rgba(), 0, 0));
    Bytes packed(static_cast<std::size_t>(width * height) * sizeof(Pixel));
    std::uint8_t* out = packed.data();
    const int lastColumn = image.width - 1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = image.pixels.data() + std::min(y, image.height - 1) * image.width * Image::kChannels;
        for (int x = 0; x < width; ++x, out += sizeof(Pixel)) {
            const std::uint8_t* in = row + std::min(x, lastColumn) * Image::kChannels;
            const Pixel pixel = convert(premultiply({in[0], in[1], in[2], in[3]}), x, y);
            std::memcpy(out, &pixel, sizeof(Pixel));
        }
    }
    return packed;
}

/// The same as pack with no conversion, for the common case, faster: a sheet's pixels are mostly clear or solid, and
/// the new buffer is clear already.
Bytes packRgba8888(const Image& image, int width, int height) {
    Bytes packed(static_cast<std::size_t>(width * height) * Image::kChannels);
    std::uint8_t* out = packed.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = image.pixels.data() + std::min(y, image.height - 1) * image.width * Image::kChannels;
        for (int x = 0; x < image.width; ++x, in += Image::kChannels, out += Image::kChannels) {
            if (in[3] == 255) {
                std::memcpy(out, in, Image::kChannels);
            } else if (in[3] != 0) {
                const Rgba colour = premultiply({in[0], in[1], in[2], in[3]});
                std::memcpy(out, &colour, Image::kChannels);
            }
        }
        // Past the image's last column, that column is repeated.
        for (int x = image.width; x < width; ++x, out += Image::kChannels)
            std::memcpy(out, out - Image::kChannels, Image::kChannels);
    }
    return packed;
}

/// The common case once more, in place: solid pixels stay as they are, and so do clear black ones, which most of a
/// sheet is, looked at two at a time.
void premultiplyInPlace(Bytes& pixels) {
    constexpr std::ptrdiff_t kPair = 2 * Image::kChannels;
    const auto premultiplyOne = [](std::uint8_t* pixel) {
        if (pixel[3] == 255) return;
        const Rgba colour = premultiply({pixel[0], pixel[1], pixel[2], pixel[3]});
        std::memcpy(pixel, &colour, Image::kChannels);
    };
    std::uint8_t* pixel = pixels.data();
    std::uint8_t* const end = pixel + pixels.size();
    for (; end - pixel >= kPair; pixel += kPair) {
        std::uint64_t pair = 0;
        std::memcpy(&pair, pixel, kPair);
        if (pair == 0 || (pixel[3] == 255 && pixel[7] == 255)) continue;
        premultiplyOne(pixel);
        premultiplyOne(pixel + Image::kChannels);
    }
    for (; pixel < end; pixel += Image::kChannels) premultiplyOne(pixel);
}

}  // namespace

Bytes packPixels(const Image& image, int width, int height, PixelFormat format) {
    if (format == PixelFormat::RGBA4444) return pack(image, width, height, toRgba4444);
    return packRgba8888(image, width, height);
}

TexturePixels TexturePixels::prepare(Image image, PixelFormat format, bool padded) {
    TexturePixels pixels{image.width, image.height, image.width, image.height, format, {}};
    if (padded) {
        pixels.width = toPowerOfTwo(image.width);
        pixels.height = toPowerOfTwo(image.height);
    }
    if (image.pixels.empty()) return pixels;
    // A sheet's sides are powers of two already, so most pictures need no second buffer.
    if (format == PixelFormat::RGBA8888 && pixels.width == image.width && pixels.height == image.height) {
        premultiplyInPlace(image.pixels);
        pixels.bytes = std::move(image.pixels);
    } else {
        pixels.bytes = packPixels(image, pixels.width, pixels.height, format);
    }
    return pixels;
}

}  // namespace engine
