#include "Text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "Text/TrueTypeFont.h"
#include "Text/Utf8.h"

namespace engine {
namespace {

// Lengths here are in ems, shares of the font size, until the glyphs are placed.

constexpr float kLineHeight = 1.2f;
/// How far above the baseline the eye sees the middle of capitals, digits and Hangul.
constexpr float kMiddle = 0.35f;

constexpr float kShrinkStep = 0.97f;
constexpr float kSmallestShare = 0.2f;
/// A text shrinks this far to keep a Latin word or a number in one piece.
constexpr float kSmallestShareForWholeWords = 0.6f;

struct Line {
    std::u32string_view text;
    float width = 0;
};

struct Block {
    std::vector<Line> lines;
    bool splitsLatinWord = false;
    // From the first baseline.
    float inkTop = 0;
    float inkBottom = 0;
};

bool isLatin(char32_t character) {
    return character < U'\u0250';
}

/// Leaves line feeds as the only control characters.
std::u32string toPrintable(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) {
        return (character < U' ' && character != U'\n') || character == U'\uFEFF';
    });
    return characters;
}

/// How many characters of a paragraph go on its next line; at least one, if it has any.
std::size_t findLineEnd(std::u32string_view text, TrueTypeFont& font, float maxWidth) {
    float width = 0;
    std::size_t lastWordEnd = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += font.getMetrics(text[i]).advance;
        if (i == 0) continue;
        if (text[i] == U' ') {
            if (text[i - 1] != U' ') lastWordEnd = i;
        } else if (width > maxWidth) {
            return lastWordEnd > 0 ? lastWordEnd : i;
        }
    }
    return text.size();
}

void addLine(Block& block, std::u32string_view text, TrueTypeFont& font) {
    const float baseline = -kLineHeight * static_cast<float>(block.lines.size());
    Line& line = block.lines.emplace_back(Line{text});
    for (const char32_t character : text) {
        const TrueTypeFont::Metrics& metrics = font.getMetrics(character);
        line.width += metrics.advance;
        block.inkTop = std::max(block.inkTop, baseline + metrics.inkTop);
        block.inkBottom = std::min(block.inkBottom, baseline + metrics.inkBottom);
    }
}

void addParagraph(Block& block, std::u32string_view text, TrueTypeFont& font, float maxWidth) {
    text = text.substr(0, text.find_last_not_of(U' ') + 1);
    do {
        const std::size_t end = findLineEnd(text, font, maxWidth);
        if (end < text.size() && text[end] != U' ' && isLatin(text[end])) block.splitsLatinWord = true;
        addLine(block, text.substr(0, end), font);
        text.remove_prefix(std::min(text.find_first_not_of(U' ', end), text.size()));
    } while (!text.empty());
}

Block breakLines(std::u32string_view text, TrueTypeFont& font, float maxWidth) {
    Block block;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(U'\n'), text.size());
        addParagraph(block, text.substr(0, end), font, maxWidth);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return block;
}

float toLimit(float side, float fontSize) {
    return side > 0 ? side / fontSize : std::numeric_limits<float>::infinity();
}

/// The lines at the largest size at which their ink fits the box, and that size.
std::pair<Block, float> fit(std::u32string_view text, TrueTypeFont& font, const TextStyle& style) {
    for (float share = 1;; share *= kShrinkStep) {
        const float fontSize = style.fontSize * share;
        Block block = breakLines(text, font, toLimit(style.box.width, fontSize));
        const bool tooTall = block.inkTop - block.inkBottom > toLimit(style.box.height, fontSize);
        const bool tooWide = block.splitsLatinWord && share > kSmallestShareForWholeWords;
        if ((!tooTall && !tooWide) || share < kSmallestShare) return {std::move(block), fontSize};
    }
}

/// Placed by the lines rather than the ink, so that texts of different letters share a baseline; the ink only keeps
/// a tight text inside its box.
float findFirstBaseline(const Block& block, float height, VerticalAlign align) {
    const float linesHeight = kLineHeight * static_cast<float>(block.lines.size());
    const float top = align == VerticalAlign::Top ? height : (height + linesHeight) / 2;
    return std::min(std::max(top - kLineHeight / 2 - kMiddle, -block.inkBottom), height - block.inkTop);
}

float getIndent(float spare, TextAlign align) {
    if (align == TextAlign::Left) return 0;
    return align == TextAlign::Centre ? spare / 2 : spare;
}

}  // namespace

TextLayout layOutText(std::string_view text, TrueTypeFont& font, const TextStyle& style) {
    TextLayout layout{.size = style.box};
    if (!(style.fontSize > 0)) return layout;
    const std::u32string characters = toPrintable(text);
    const auto [block, fontSize] = fit(characters, font, style);
    layout.fontSize = fontSize;
    layout.lineCount = static_cast<int>(block.lines.size());
    if (style.box.width <= 0) {
        for (const Line& line : block.lines) layout.size.width = std::max(layout.size.width, line.width * fontSize);
    }
    if (style.box.height <= 0) layout.size.height = kLineHeight * fontSize * static_cast<float>(layout.lineCount);

    Vec2 pen{0, findFirstBaseline(block, layout.size.height / fontSize, style.verticalAlign)};
    for (const Line& line : block.lines) {
        pen.x = getIndent(layout.size.width / fontSize - line.width, style.align);
        for (const char32_t character : line.text) {
            if (character != U' ') layout.glyphs.push_back({character, pen * fontSize});
            pen.x += font.getMetrics(character).advance;
        }
        pen.y -= kLineHeight;
    }
    return layout;
}

}  // namespace engine
