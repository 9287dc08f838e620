#pragma once

#include "Core/Job.h"

namespace bake::maps {

/// The text of "data/MapList.json": the chapters of Maps/Chapters.json, each with the stages that exist, and the
/// endless mode's counts.
std::string makeMapList(Inputs& inputs);

}  // namespace bake::maps
