// The fonts that labels share. One that is missing or damaged is reported, and gives null.
#pragma once

#include <string_view>

#include "Core/Ref.h"

namespace engine {

class BitmapFont;
class TrueTypeFont;

Ref<TrueTypeFont> findTrueTypeFont(std::string_view path);
Ref<BitmapFont> findBitmapFont(std::string_view path);

/// Forgets all fonts. Labels keep the ones they use.
void purgeFontCaches();

void reportMissingGlyph(char32_t character, std::string_view fontPath);

}  // namespace engine
