#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Text/GlyphAtlas.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A font file, with the pictures of the glyphs that have been drawn from it.
class TrueTypeFont : public Object {
public:
    /// As shares of the font size, from the pen on the baseline.
    struct Metrics {
        float advance = 0;
        float inkTop = 0;
        float inkBottom = 0;
    };
    struct Picture {
        GlyphAtlas::Slot slot;
        /// From the pen to the lower left corner, in pixels.
        Vec2 bearing;
    };

    /// Larger text is drawn stretched.
    static constexpr float kMaxPixelSize = 256;

    /// Null when the file is missing or is no scalable font.
    static Ref<TrueTypeFont> load(std::string_view path);
    ~TrueTypeFont() override;

    /// A character that the font lacks is reported once, takes no room and has no picture.
    const Metrics& getMetrics(char32_t character);
    Picture getPicture(char32_t character, float pixelSize);

private:
    bool loadGlyph(char32_t character, int flags);
    Picture render(char32_t character, int quarterPixels);

    std::string path_;
    /// FreeType reads from it for as long as the face lives.
    Bytes file_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::unordered_map<char32_t, Metrics> metrics_;
    /// By character and size in quarter pixels.
    std::map<std::pair<char32_t, int>, Picture> pictures_;
    GlyphAtlas atlas_;
};

}  // namespace engine
