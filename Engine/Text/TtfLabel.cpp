/*
 * Draws a text from glyph pictures made for its present size on the screen. layOut places the
 * glyphs in content units and marks the pieces as outdated; draw picks a raster scale, has
 * rasterise rebuild the pieces if that scale is new, and maps them back to content units.
 */
#include "Text/TtfLabel.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Renderer.h"
#include "Text/Fonts.h"
#include "Text/TrueTypeFont.h"

namespace engine {
namespace {

/// Text smaller than this on the screen is not drawn.
constexpr float kMinPixelSize = 1;

Vec2 toWholePixels(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace

TtfLabel::TtfLabel(std::string_view text, std::string_view fontFile, float fontSize, Size box, TextAlign align)
    : Label(text), font_(findTrueTypeFont(fontFile)), style_{fontSize, box, align} {
    layOut();
}

TtfLabel::~TtfLabel() = default;

void TtfLabel::setVerticalAlign(VerticalAlign align) {
    style_.verticalAlign = align;
    layOut();
}

void TtfLabel::layOut() {
    layout_ = font_ ? layOutText(getText(), *font_, style_) : TextLayout{.size = style_.box};
    setContentSize(layout_.size);
    // No scale chosen in draw equals 0, so the next draw rebuilds the pieces from the new layout.
    rasterScale_ = 0;
}

void TtfLabel::draw(Renderer& renderer, const Transform& toWindow) {
    const float screenScale = std::max(Vec2{toWindow.a, toWindow.b}.length(), Vec2{toWindow.c, toWindow.d}.length());
    // Written as a negation so that a NaN scale is turned away too. Past this line the font size
    // and the scale are above 0, and can be divided by.
    if (layout_.glyphs.empty() || !(screenScale * layout_.fontSize >= kMinPixelSize)) return;
    if (const float scale = chooseRasterScale(screenScale); scale != rasterScale_) rasterise(scale);

    // Undoes the raster scale: at scale 2, a piece 48 pixels wide covers 24 units of content.
    Transform piecesToWindow = toWindow * Transform{.a = 1 / rasterScale_, .d = 1 / rasterScale_};
    if (rasterScale_ == screenScale && toWindow.b == 0 && toWindow.c == 0) {
        // Each texel then falls on one pixel, and nothing blurs.
        piecesToWindow.tx = std::round(piecesToWindow.tx);
        piecesToWindow.ty = std::round(piecesToWindow.ty);
    }
    for (const Piece& piece : pieces_) {
        renderer.drawQuad(piece.texture.get(), piece.source, piece.place, piecesToWindow, getTint());
    }
}

float TtfLabel::chooseRasterScale(float screenScale) {
    const bool isSteady = lastScreenScale_ == 0 || lastScreenScale_ == screenScale;
    lastScreenScale_ = screenScale;
    float scale = screenScale;
    if (!isSteady) {
        // While the label grows or shrinks, a new set of glyphs for every frame would only flood the atlas.
        const bool servesStill = rasterScale_ >= screenScale && rasterScale_ <= 2 * screenScale;
        // Rounds up to a power of two: a scale moving through 1.1 gets pictures for 2, which then
        // serve from 1 to 2. Once two draws in a row have the same scale, the exact one is used.
        scale = servesStill ? rasterScale_ : std::exp2(std::ceil(std::log2(screenScale)));
    }
    return std::min(scale, TrueTypeFont::kMaxPixelSize / layout_.fontSize);
}

void TtfLabel::rasterise(float scale) {
    rasterScale_ = scale;
    pieces_.clear();
    for (const PlacedGlyph& glyph : layout_.glyphs) {
        const auto [slot, bearing] = font_->getPicture(glyph.character, layout_.fontSize * scale);
        if (!slot.texture) continue;
        // Only the pen is rounded, as the bearing is already in whole pixels.
        const Vec2 corner = toWholePixels(glyph.pen * scale) + bearing;
        pieces_.push_back({slot.texture, slot.rect, {corner.x, corner.y, slot.rect.width, slot.rect.height}});
    }
}

}  // namespace engine
