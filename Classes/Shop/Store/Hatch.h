// A hatch is an egg that holds a special skin or, more often, a utility item.
#pragma once

#include "DataModule/Items/ZoItemShop.h"

namespace nubbo {

enum HatchSkin { HATCH_SKIN_SPROUT = 228, HATCH_SKIN_CROW = 229, HATCH_SKIN_DINO = 230 };

/// What an egg held.
struct HatchOutcome {
    int itemID = ITEM_ID_NONE;

    bool isNothing() const { return itemID == ITEM_ID_NONE; }
    bool isSkin() const { return itemID > ITEM_SKIN_BASE; }
    int getCount() const { return isSkin() ? -1 : 1; }
};

/// The entry's tag is the skin's chance per mille, and the clock seeds the draw. Nothing for an entry without items.
HatchOutcome drawHatch(const ZoItemShop& entry);

}  // namespace nubbo
