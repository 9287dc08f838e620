#pragma once

#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "Scene/Node.h"

namespace nubbo {

/// Adds the card that announces an award to the top-left corner of a scene.
Node* makeAchievePopup(Node* scene, const ZoAchieve& achievement);

}  // namespace nubbo
