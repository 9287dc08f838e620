#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bake::art {

/// Whole pixels, from the top left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Area unitedWith(const Area& other) const;
    Area clippedTo(const Area& other) const;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied ARGB pixels, as Cairo keeps them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}
    bool operator==(const Image&) const = default;

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Both share this image's pixels, and must not outlive it.
    Surface surface() const;
    Canvas canvas();

    /// The smallest area that holds everything visible.
    Area inkedArea() const;
    Image cropped(const Area& area) const;
    /// Odd sizes round up.
    Image halved() const;
    /// With straight alpha.
    std::string toPng() const;
};

/// A picture without its transparent margins.
struct TrimmedImage {
    Image image;
    Area area;  ///< Where `image` lies in the whole picture.
    int sourceWidth = 0;
    int sourceHeight = 0;

    /// An empty picture keeps one clear pixel.
    static TrimmedImage of(const Image& whole);
};

}  // namespace bake::art
