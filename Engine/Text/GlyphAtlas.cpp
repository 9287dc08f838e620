/*
 * Fills pages row by row from the top left, keeping each page's alpha in memory beside its
 * texture. add finds a place, writes the glyph to both and moves on; beginPage replaces both and
 * resets the row. Slots share ownership of their page, so earlier pages outlast the switch.
 */
#include "Text/GlyphAtlas.h"

#include <algorithm>

#include "Core/Platform.h"

namespace engine {
namespace {

constexpr int kSide = GlyphAtlas::kPageSide;
/// Keeps filtering from reaching into the neighbours.
constexpr int kGap = 1;

Image makePageImage(const Bytes& coverage) {
    if (!platform().graphics) return {kSide, kSide, {}};
    Image image{kSide, kSide, Bytes(coverage.size() * Image::kChannels, 255)};
    for (std::size_t i = 0; i < coverage.size(); ++i) image.pixels[i * Image::kChannels + 3] = coverage[i];
    return image;
}

}  // namespace

GlyphAtlas::Slot GlyphAtlas::add(const Image& glyph) {
    // With 1000 of 1024 pixels used, a glyph 30 wide starts a new row, below the tallest glyph of
    // the last one.
    if (rowEnd_ + glyph.width > kSide) {
        rowTop_ += rowHeight_ + kGap;
        rowHeight_ = rowEnd_ = 0;
    }
    // Must come after the row change, which may have pushed the glyph past the bottom.
    if (!page_ || rowTop_ + glyph.height > kSide) beginPage();

    for (int y = 0; y < glyph.height; ++y) {
        const auto row = coverage_->begin() + (rowTop_ + y) * kSide + rowEnd_;
        for (int x = 0; x < glyph.width; ++x) row[x] = glyph.getPixel(x, y).a;
    }
    page_->update(rowEnd_, rowTop_, glyph);

    const Rect rect{static_cast<float>(rowEnd_), static_cast<float>(rowTop_), static_cast<float>(glyph.width),
                    static_cast<float>(glyph.height)};
    rowEnd_ += glyph.width + kGap;
    rowHeight_ = std::max(rowHeight_, glyph.height);
    return {page_, rect};
}

void GlyphAtlas::beginPage() {
    coverage_ = std::make_shared<Bytes>(kSide * kSide);
    // The callback shares the alpha buffer instead of copying it, so a rebuilt page also has the
    // glyphs added after this point.
    page_ = make<Texture>("glyphs", makePageImage(*coverage_), PixelFormat::RGBA8888,
                          [coverage = coverage_] { return makePageImage(*coverage); });
    ++pageCount_;
    rowTop_ = rowHeight_ = rowEnd_ = 0;
}

}  // namespace engine
