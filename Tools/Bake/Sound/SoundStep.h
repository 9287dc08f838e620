#pragma once

#include "Core/Job.h"

namespace bake {

/// Bakes the effect recipes and the scores of Content/Sound/ into the package's Ogg Vorbis files.
std::vector<Job> planSound(Inputs& inputs);

}  // namespace bake
