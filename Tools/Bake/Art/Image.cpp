/*
 * Handles premultiplied pixel buffers: lends them to Cairo for drawing, finds and cuts out their
 * visible area, halves them and writes them as PNG. TrimmedImage::of joins two of these steps,
 * cropping to the inked area and noting where it lay.
 */
#include "Art/Image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bake::art {

Area Area::unitedWith(const Area& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Area Area::clippedTo(const Area& other) const {
    // Areas that do not meet give a width or height of zero or less, which isEmpty reports.
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Surface Image::surface() const {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

Canvas Image::canvas() {
    // Cairo's context holds its own reference to the surface, so the temporary handle may go at
    // once.
    return {cairo_create(surface().get()), cairo_destroy};
}

Area Image::inkedArea() const {
    Area inked;
    for (int y = 0; y < height; ++y) {
        int left = 0;
        int right = width;
        while (left < right && at(left, y) == 0) ++left;
        while (left < right && at(right - 1, y) == 0) --right;
        // A clear row has width 0, and unitedWith ignores it.
        inked = inked.unitedWith({left, y, right - left, 1});
    }
    // In a clear picture the last row's empty area is left over, with x at the right edge; callers
    // get a plain zero one.
    return inked.isEmpty() ? Area{} : inked;
}

Image Image::cropped(const Area& area) const {
    // The area must lie inside the picture, as nothing is clipped here.
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&pixels[static_cast<size_t>(area.y + y) * width + area.x], area.width, &part.at(0, y));
    return part;
}

Image Image::halved() const {
    // Two channels are summed at a time, each with room to grow.
    constexpr uint32_t kEveryOtherChannel = 0x00ff00ff;
    // Makes the division by 4 round: 255 + 255 + 0 + 0 + 2 = 512 gives 128. A sum reaches 1022 at
    // most, so it cannot spill into the next channel.
    constexpr uint32_t kRounding = 0x00020002;
    Image half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // At an odd edge the last row or column counts twice: of 5 columns, the third result reads
        // column 4 for both.
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int beside = std::min(2 * x + 1, width - 1);
            uint32_t low = kRounding;
            uint32_t high = kRounding;
            for (const uint32_t pixel : {at(2 * x, 2 * y), at(beside, 2 * y), at(2 * x, below), at(beside, below)}) {
                low += pixel & kEveryOtherChannel;
                high += (pixel >> 8) & kEveryOtherChannel;
            }
            half.at(x, y) = ((low >> 2) & kEveryOtherChannel) | (((high >> 2) & kEveryOtherChannel) << 8);
        }
    }
    return half;
}

std::string Image::toPng() const {
    std::vector<uint8_t> straight(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t alpha = pixels[i] >> 24;
        if (alpha == 0) continue;
        for (size_t channel = 0; channel < 3; ++channel) {
            const uint32_t value = (pixels[i] >> (16 - 8 * channel)) & 0xff;
            // Undoes the premultiplying, rounded: value 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128.
            straight[i * 4 + channel] = alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha);
        }
        straight[i * 4 + 3] = alpha;
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; writing sets the true size, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    bytes.resize(size);
    return bytes;
}

TrimmedImage TrimmedImage::of(const Image& whole) {
    Area area = whole.inkedArea();
    if (area.isEmpty()) area = {whole.width / 2, whole.height / 2, 1, 1};
    return {whole.cropped(area), area, whole.width, whole.height};
}

}  // namespace bake::art
