#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Graphics/Texture.h"

namespace engine {

/// A font of ready-made pictures on one page, described by a text file with lines such as
///
///     common lineHeight=40 base=32
///     page id=0 file="Digits.png"
///     char id=48 x=2 y=2 width=24 height=36 xoffset=1 yoffset=2 xadvance=26
class BitmapFont : public Object {
public:
    struct Glyph {
        Rect source;
        /// From the pen at the top of the line to the picture's top left corner; y grows downwards.
        Vec2 offset;
        float advance = 0;
    };

    /// Null when the description or its picture is missing or damaged.
    static Ref<BitmapFont> load(std::string_view path);

    const Texture* getTexture() const { return texture_.get(); }
    float getLineHeight() const { return lineHeight_; }
    /// A character that the font lacks is reported once, and gives an empty glyph.
    const Glyph& getGlyph(char32_t character);

private:
    void readLine(std::string_view line);

    std::string path_;
    Ref<Texture> texture_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
