#pragma once

#include "Core/Job.h"

namespace bake {

/// Bakes Content/Maps into the maps, the map list and the object catalogue.
std::vector<Job> planMaps(Inputs& inputs);

/// When contact sheets are wanted, draws each map as one picture among them.
std::vector<Job> planMapPictures(Inputs& inputs);

}  // namespace bake
