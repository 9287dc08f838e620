#pragma once

#include "Core/Job.h"

namespace bake {

/// Makes a content pack of each folder under "staging", and the shop pack's tables from Content/Shop.
std::vector<Job> planPacks(Inputs& inputs);

}  // namespace bake
