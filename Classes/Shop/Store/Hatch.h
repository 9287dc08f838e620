// A hatch is an egg that holds a special skin or, more often, a utility item.
#pragma once

#include "DataModule/Items/ZoItemShop.h"

namespace nubbo {

enum HatchSkin { HATCH_SKIN_SPROUT = 228, HATCH_SKIN_CROW = 229, HATCH_SKIN_DINO = 230 };

inline constexpr int kConsolationCount = 1;

/// The id of the item in the egg. The entry's tag is the skin's chance per mille, and the clock seeds the draw.
int drawHatch(const ZoItemShop& entry);

}  // namespace nubbo
