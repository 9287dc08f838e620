#pragma once

#include "Maps/Compiler/Layout.h"

namespace bake::maps {

/// Throws `BakeError` at the first thing that the game could not show or play as drawn.
void checkMap(const Layout& layout);

}  // namespace bake::maps
