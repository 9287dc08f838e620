#pragma once

#include "Art/Output/Atlas.h"

namespace bake::art {

/// The characters of UTF-8 text.
std::vector<std::string> splitCharacters(const std::string& text);

/// The text of a ".fnt" file, for glyphs named by their character. A glyph advances by its inked width plus `spacing`,
/// except that digits all take the width of the widest, so that a changing number keeps still.
std::string fontDescription(const std::vector<NamedFrame>& glyphs, const Atlas& atlas, int spacing,
                            const std::string& texture);

}  // namespace bake::art
