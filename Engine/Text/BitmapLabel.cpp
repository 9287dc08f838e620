/*
 * Lays a text out once as pairs of source and target rectangles, which draw then sends out
 * unchanged for each frame. layOut fills them from the font's glyphs and sets the content size
 * from the same pass. Without a font there are no pieces, so draw never reaches the null font.
 */
#include "Text/BitmapLabel.h"

#include <algorithm>

#include "Graphics/Renderer.h"
#include "Text/BitmapFont.h"
#include "Text/Fonts.h"
#include "Text/Utf8.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
    : Label(text), font_(findBitmapFont(fontFile)) {
    layOut();
}

BitmapLabel::~BitmapLabel() = default;

void BitmapLabel::layOut() {
    if (!font_) return;
    const float lineHeight = font_->getLineHeight();
    Size size{0, lineHeight * static_cast<float>(std::ranges::count(getText(), '\n') + 1)};
    // The pen marks the top of a line, with y growing upwards. Two lines of 40 start at 80 and 40;
    // a glyph 36 high with offset 2 has its lower edge at 80 - 2 - 36 = 42.
    Vec2 pen{0, size.height};
    pieces_.clear();
    for (const char32_t character : decodeUtf8(getText())) {
        if (character == U'\n') {
            pen = {0, pen.y - lineHeight};
            continue;
        }
        const auto& [source, offset, advance] = font_->getGlyph(character);
        pieces_.push_back({source, {pen.x + offset.x, pen.y - offset.y - source.height, source.width, source.height}});
        pen.x += advance;
        size.width = std::max(size.width, pen.x);
    }
    setContentSize(size);
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWindow) {
    for (const Piece& piece : pieces_)
        renderer.drawQuad(font_->getTexture(), piece.source, piece.place, toWindow, getTint());
}

}  // namespace engine
