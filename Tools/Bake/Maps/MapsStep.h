#pragma once

#include "Core/Job.h"

namespace bake {

/// Bakes Content/Maps into the maps, the map list and the object catalogue.
std::vector<Job> planMaps(Inputs& inputs);

}  // namespace bake
