#pragma once

#include "Core/Job.h"

namespace bake {

/// One job for each sheet, picture and bitmap font that the recipes under Content/Art/ make. See Docs/Art.md.
std::vector<Job> planArt(Inputs& inputs);

}  // namespace bake
