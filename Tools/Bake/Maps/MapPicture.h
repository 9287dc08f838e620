#pragma once

#include "Art/Image.h"
#include "Core/Job.h"
#include "Maps/Compiler/CompiledMap.h"

namespace bake::maps {

/// A whole map, wrapped into strips with column numbers. An object that is invisible, or whose art is not baked,
/// shows as its character.
art::Image drawMapPicture(const Layout& layout, const Catalogue& catalogue, Inputs& inputs);

}  // namespace bake::maps
