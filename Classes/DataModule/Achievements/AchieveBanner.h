#pragma once

#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "Scene/Node.h"

namespace nubbo {

/// The card that announces an award, placed in the top-left corner of the screen.
Ref<Node> makeAchievePopup(const ZoAchieve& achievement);

}  // namespace nubbo
