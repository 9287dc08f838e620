#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Core/Geometry.h"
#include "Files/Files.h"

namespace engine {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue and straight alpha).
struct Image {
    static constexpr int kChannels = 4;
    /// Anything wider or taller is refused before memory is taken for it.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    Bytes pixels;

    /// Transparent all over.
    static Image blank(int width, int height);
    /// From PNG or JPEG, told apart by content. Empty when the bytes are neither, damaged or too large.
    static std::optional<Image> decode(ByteView bytes);
    /// Like decode, but reads the header only and leaves `pixels` empty.
    static std::optional<Image> decodeHeader(ByteView bytes);
    /// Does not report.
    static std::optional<Image> load(std::string_view path);

    /// Empty on failure.
    Bytes encodePng() const;
    bool savePng(const std::string& path) const;

    /// Counted from the top left.
    Rgba getPixel(int x, int y) const;
    void setPixel(int x, int y, Rgba colour);

    bool operator==(const Image&) const = default;
};

}  // namespace engine
