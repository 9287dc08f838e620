// Breaks a text into lines and places its glyphs.
#pragma once

#include <string_view>
#include <vector>

#include "Core/Geometry.h"
#include "Text/Label.h"

namespace engine {

class TrueTypeFont;

struct TextStyle {
    float fontSize = 0;
    /// A side of 0 sets no limit.
    Size box;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Centre;
};

struct PlacedGlyph {
    char32_t character;
    /// On the baseline, from the lower left corner of the layout.
    Vec2 pen;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Size size;
    /// Smaller than the style's when the text had to shrink.
    float fontSize = 0;
    int lineCount = 0;
};

/// Lines break between words, in Korean as in English, and inside a word only when it is longer than a line.
TextLayout layOutText(std::string_view text, TrueTypeFont& font, const TextStyle& style);

}  // namespace engine
