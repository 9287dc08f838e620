#pragma once

#include "Core/Job.h"

namespace bake {

/// Everything that the baker does.
std::vector<Step> allSteps();

}  // namespace bake
