#pragma once

#include "Core/Job.h"

namespace bake {

/// Bakes what the player reads. In these sources a text is written once, as {"en": "...", "ko": "..."}.
///
/// The files of Content/Text/Messages/ map keys to texts, and are merged into the system messages. Any other JSON file
/// under Content/Text/ keeps its shape and its path: "Tip/Tip.json" gives "Tip/Tip_en.json" and "Tip/Tip_ko.json".
std::vector<Job> planText(Inputs& inputs);

}  // namespace bake
