#pragma once

#include <string>

namespace bake::maps {

struct BakedMap {
    /// Under "data/Maps/".
    std::string file;
    std::string bytes;
};

/// Compiles a map for a test, as drawn: it is spared the checks of a shipped map, and has no shared segments.
/// `name` is such as "Chapter2/01" or "Endless1/02", and `catalogue` is the text of Maps/Objects.txt.
BakedMap compileSketch(const std::string& name, const std::string& text, const std::string& catalogue);

}  // namespace bake::maps
