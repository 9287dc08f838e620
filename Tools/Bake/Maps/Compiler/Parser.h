// Reads the text form of maps, which Docs/Maps.md describes.
#pragma once

#include <map>

#include "Maps/Compiler/Layout.h"

namespace bake::maps {

using Segments = std::map<std::string, std::vector<Column>>;

/// Adds the named segments of a file that holds nothing else.
void parseSegments(const std::string& file, const std::string& text, Segments& segments);

/// `file` is "Maps/Chapter2/07.map", and says what kind of map this is.
Layout parseMap(const std::string& file, const std::string& text, const Segments& shared);

}  // namespace bake::maps
