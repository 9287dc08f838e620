#pragma once

#include "Core/Job.h"
#include "Maps/Compiler/CompiledMap.h"
#include "Maps/Compiler/Parser.h"

namespace bake::maps {

/// The sources of all maps: "Maps/Chapter1/01.map" and so on, in order.
std::vector<std::string> listMaps(Inputs& inputs);

/// "Chapter1/01" for "Maps/Chapter1/01.map".
std::string shortName(const std::string& file);

Segments readSharedSegments(Inputs& inputs);
Catalogue readCatalogue(Inputs& inputs);

}  // namespace bake::maps
