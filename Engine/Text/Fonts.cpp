/*
 * Keeps one cache of loaded fonts for each font type, keyed by full path, so that labels naming
 * the same file share one font. Both public lookups go through findFont, which loads on first use.
 */
#include "Text/Fonts.h"

#include "Core/Format.h"
#include "Core/NameMap.h"
#include "Core/Report.h"
#include "Text/BitmapFont.h"
#include "Text/TrueTypeFont.h"

namespace engine {
namespace {

template <class Font>
NameMap<Ref<Font>>& getCache() {
    static NameMap<Ref<Font>> cache;
    return cache;
}

template <class Font>
Ref<Font> findFont(std::string_view path) {
    // A failed load leaves null in the entry, so the next request for that path tries to load it
    // again.
    Ref<Font>& font = getCache<Font>()[fullPath(path)];
    if (!font) font = Font::load(path);
    if (!font) reportMissing("font", path);
    return font;
}

}  // namespace

Ref<TrueTypeFont> findTrueTypeFont(std::string_view path) {
    return findFont<TrueTypeFont>(path);
}

Ref<BitmapFont> findBitmapFont(std::string_view path) {
    return findFont<BitmapFont>(path);
}

void purgeFontCaches() {
    getCache<TrueTypeFont>().clear();
    getCache<BitmapFont>().clear();
}

void reportMissingGlyph(char32_t character, std::string_view fontPath) {
    reportMissing("glyph", format("U+%04X in ", static_cast<unsigned>(character)).append(fontPath));
}

}  // namespace engine
