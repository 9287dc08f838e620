#pragma once

#include "Core/Job.h"

namespace bake {

/// Makes the list of achievements in each language from the one source that holds both.
std::vector<Job> planAchievements(Inputs& inputs);

}  // namespace bake
