#pragma once

#include "Core/Job.h"

namespace bake {

/// Copies Content/Package/ into the package as it is, refusing JSON and XML that do not parse, and adds the TrueType
/// font.
std::vector<Job> planPackage(Inputs& inputs);

}  // namespace bake
