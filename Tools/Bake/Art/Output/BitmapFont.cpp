/*
 * Splits UTF-8 text into characters, and describes a bitmap font as text from glyph pictures and
 * an atlas whose areas must stand in the same order as the glyphs.
 */
#include "Art/Output/BitmapFont.h"

#include <glib.h>

#include <algorithm>

namespace bake::art {
namespace {

constexpr int kSpacesPerLineHeight = 4;

bool isDigit(const NamedFrame& glyph) {
    return glyph.name[0] >= '0' && glyph.name[0] <= '9';
}

std::string field(const char* name, long value) {
    return std::string(" ") + name + "=" + std::to_string(value);
}

}  // namespace

std::vector<std::string> splitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // A byte of the form 10xxxxxx belongs to the character before it, so a two-byte letter
        // stays one entry. Such a byte at the very start has nothing to join and begins an entry
        // of its own.
        const bool continues = (byte & 0xc0) == 0x80 && !characters.empty();
        if (!continues) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

std::string fontDescription(const std::vector<NamedFrame>& glyphs, const Atlas& atlas, int spacing,
                            const std::string& texture) {
    int lineHeight = 0;
    int digitWidth = 0;
    for (const NamedFrame& glyph : glyphs) {
        lineHeight = std::max(lineHeight, glyph.picture.sourceHeight);
        if (isDigit(glyph)) digitWidth = std::max(digitWidth, glyph.picture.area.width);
    }

    std::string text = "common" + field("lineHeight", lineHeight) + field("base", lineHeight) + "\n";
    text += "page id=0 file=\"" + texture + "\"\n";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const NamedFrame& glyph = glyphs[i];
        const Area& area = atlas.areas[i];
        const int width = isDigit(glyph) ? digitWidth : area.width;
        // Centres sources of unequal height on the line: at line height 40, a source 30 high with
        // ink from y 3 gets 3 + 5 = 8.
        const int top = glyph.picture.area.y + (lineHeight - glyph.picture.sourceHeight) / 2;
        // If the widest digit is 20, a "1" of width 8 gets xoffset 6 and advances by 20 plus
        // spacing. A space advances by a quarter of the line height, without spacing.
        text += "char" + field("id", g_utf8_get_char(glyph.name.c_str())) + field("x", area.x) + field("y", area.y) +
                field("width", area.width) + field("height", area.height) + field("xoffset", (width - area.width) / 2) +
                field("yoffset", top) +
                field("xadvance", glyph.name == " " ? lineHeight / kSpacesPerLineHeight : width + spacing) + "\n";
    }
    return text;
}

}  // namespace bake::art
