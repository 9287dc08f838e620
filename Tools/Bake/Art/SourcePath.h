#pragma once

#include "Art/Place.h"
#include "Core/Job.h"

namespace bake::art {

constexpr char kArtFolder[] = "Art";

/// Finds a file that a source names: beside that source, else beside the recipe being baked (which may have handed
/// the name to a template), else from the art folder.
std::string findSource(Inputs& inputs, const std::string& name, const Place& namedAt, const std::string& recipe = "");

}  // namespace bake::art
