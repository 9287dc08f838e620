// The plain values that pass between the renderer, the textures and the graphics device.
#pragma once

#include <cstdint>

#include "Core/Geometry.h"

namespace engine {

enum class PixelFormat { RGBA8888 = 1, RGBA4444 = 7 };

constexpr int bytesPerPixel(PixelFormat format) {
    return format == PixelFormat::RGBA4444 ? 2 : 4;
}

enum class Blend {
    /// Covers what is behind, by its alpha.
    Normal,
    /// Adds its light to what is behind.
    Additive,
    /// Twice the product of both colours: mid grey changes nothing, and lighter colours brighten.
    Multiply2x,
};

/// A device's name for a texture.
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

/// One corner of a quad, in window pixels, with a premultiplied colour.
struct Vertex {
    Vec2 position;
    Vec2 texture;
    Rgba colour;
};

/// Lower left, lower right, upper left, upper right.
struct Quad {
    Vertex corners[4];
};

/// As many as 16-bit indices can reach.
inline constexpr int kMaxQuadsPerDraw = 16384;

}  // namespace engine
