/*
 * Turns a text description into a table of glyphs and one texture. load feeds the text to readLine
 * line by line, and the kind of line decides which field is filled. It stores the path first,
 * because a page line finds its picture relative to it. A result without a picture, a line height
 * or glyphs becomes null, and so does an unreadable file, which reads as empty text.
 */
#include "Text/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "Graphics/TextureCache.h"
#include "Text/Fonts.h"

namespace engine {
namespace {

/// The rest of the line after " key=".
std::string_view findValue(std::string_view line, std::string_view key) {
    // The space and the equals sign make the whole key match, so "x" is not found in " xoffset=1".
    const std::string lead = " " + std::string(key) + "=";
    const std::size_t start = line.find(lead);
    return start == std::string_view::npos ? std::string_view() : line.substr(start + lead.size());
}

int readInt(std::string_view line, std::string_view key) {
    const std::string_view text = findValue(line, key);
    int value = 0;
    // Parsing stops at the first character that is no digit, so "24 height=36" gives 24. Without a
    // number the value stays 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string_view readQuoted(std::string_view line, std::string_view key) {
    const std::string_view text = findValue(line, key);
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
}

}  // namespace

Ref<BitmapFont> BitmapFont::load(std::string_view path) {
    auto font = make<BitmapFont>();
    font->path_ = path;
    std::istringstream description(readTextFile(path).value_or(""));
    for (std::string line; std::getline(description, line);) font->readLine(line);
    return font->texture_ && font->lineHeight_ > 0 && !font->glyphs_.empty() ? font : nullptr;
}

const BitmapFont::Glyph& BitmapFont::getGlyph(char32_t character) {
    // The lookup itself stores an empty glyph for an unknown character, which is why a second
    // request reports nothing.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) reportMissingGlyph(character, path_);
    return entry->second;
}

void BitmapFont::readLine(std::string_view line) {
    const auto number = [line](std::string_view key) { return static_cast<float>(readInt(line, key)); };
    if (line.starts_with("common ")) {
        lineHeight_ = number("lineHeight");
    } else if (line.starts_with("page ") && !texture_) {
        texture_ = TextureCache::get().load(siblingPath(path_, readQuoted(line, "file")), PixelFormat::RGBA8888);
    } else if (line.starts_with("char ")) {
        glyphs_[static_cast<char32_t>(readInt(line, "id"))] = {
            {number("x"), number("y"), number("width"), number("height")},
            {number("xoffset"), number("yoffset")},
            number("xadvance")};
    }
}

}  // namespace engine
