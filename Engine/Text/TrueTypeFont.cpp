#include "Text/TrueTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "Text/Fonts.h"

namespace engine {
namespace {

/// Beyond this many pages the pictures are forgotten, and made again as they are needed.
constexpr int kMaxPages = 2;
/// FreeType counts in 64ths of a pixel.
constexpr int kUnitsPerQuarterPixel = 16;
/// A transparent rim lets a turned or stretched glyph fade out at its edge.
constexpr int kRim = 1;

Image toImage(const FT_Bitmap& bitmap) {
    const auto width = static_cast<int>(bitmap.width);
    const auto height = static_cast<int>(bitmap.rows);
    Image image = Image::blank(width + 2 * kRim, height + 2 * kRim);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x + kRim, y + kRim, {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]});
    }
    return image;
}

bool isUsable(const FT_Bitmap& bitmap) {
    constexpr unsigned kLimit = GlyphAtlas::kPageSide - 2 * kRim;
    return bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.width > 0 && bitmap.width <= kLimit &&
           bitmap.rows <= kLimit;
}

}  // namespace

Ref<TrueTypeFont> TrueTypeFont::load(std::string_view path) {
    auto file = readFile(path);
    if (!file) return nullptr;
    auto font = make<TrueTypeFont>();
    font->path_ = path;
    font->file_ = std::move(*file);
    if (FT_Init_FreeType(&font->library_) != 0) return nullptr;
    const auto size = static_cast<FT_Long>(font->file_.size());
    if (FT_New_Memory_Face(font->library_, font->file_.data(), size, 0, &font->face_) != 0) return nullptr;
    return FT_IS_SCALABLE(font->face_) ? font : nullptr;
}

TrueTypeFont::~TrueTypeFont() {
    // The face goes with its library.
    if (library_) FT_Done_FreeType(library_);
}

const TrueTypeFont::Metrics& TrueTypeFont::getMetrics(char32_t character) {
    const auto [entry, isNew] = metrics_.try_emplace(character);
    if (!isNew) return entry->second;

    if (loadGlyph(character, FT_LOAD_NO_SCALE)) {
        const FT_Glyph_Metrics& glyph = face_->glyph->metrics;
        const auto share = [this](FT_Pos units) { return static_cast<float>(units) / face_->units_per_EM; };
        entry->second = {share(glyph.horiAdvance), share(glyph.horiBearingY), share(glyph.horiBearingY - glyph.height)};
    }
    // Some fonts list characters for which they have only an empty outline.
    const bool hasInk = entry->second.inkTop > entry->second.inkBottom;
    const bool isSpace = character == U' ' || character == U'\u00A0' || character == U'\u3000';
    if (!hasInk && !isSpace) reportMissingGlyph(character, path_);
    return entry->second;
}

TrueTypeFont::Picture TrueTypeFont::getPicture(char32_t character, float pixelSize) {
    const std::pair key{character, static_cast<int>(std::lround(pixelSize * 4))};
    if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
    if (atlas_.getPageCount() > kMaxPages) {
        pictures_.clear();
        atlas_ = {};
    }
    return pictures_[key] = render(character, key.second);
}

bool TrueTypeFont::loadGlyph(char32_t character, int flags) {
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    return index != 0 && FT_Load_Glyph(face_, index, flags) == 0;
}

TrueTypeFont::Picture TrueTypeFont::render(char32_t character, int quarterPixels) {
    // Unhinted, so that a text keeps its shape and its line breaks at every size.
    if (FT_Set_Char_Size(face_, 0, quarterPixels * kUnitsPerQuarterPixel, 0, 0) != 0) return {};
    if (!loadGlyph(character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    const FT_GlyphSlotRec& glyph = *face_->glyph;
    if (!isUsable(glyph.bitmap)) return {};
    const Image image = toImage(glyph.bitmap);
    return {atlas_.add(image),
            {static_cast<float>(glyph.bitmap_left - kRim), static_cast<float>(glyph.bitmap_top + kRim - image.height)}};
}

}  // namespace engine
