#pragma once

#include "Core/Job.h"

namespace bake {

/// Holds the lists under Content, and the pictures under "staging".
inline constexpr char kNoticesFolder[] = "Notices";

/// Checks the lists in Content/Notices, and puts them with the pictures that they name into "notices/" for the service.
std::vector<Job> planNotices(Inputs& inputs);

}  // namespace bake
