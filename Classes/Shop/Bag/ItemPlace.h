#pragma once

#include "DataModule/Inventory/ZoInventoryWrapper.h"

namespace nubbo {

/// Somewhere a stack can lie. The screen keeps places and never stacks, since those come and go with every move.
struct ItemPlace {
    InvenArea area;
    /// The cell of the grid, counted through all its pages, or the equip slot.
    int index;

    /// Null while the place is empty.
    const ZoItemInventory* getStack() const;
    /// ITEM_ID_NONE while the place is empty.
    int getItemID() const;
    /// False, and nothing has changed, when the inventory refuses.
    bool moveTo(ItemPlace target) const;

    bool operator==(const ItemPlace&) const = default;
};

inline constexpr ItemPlace kWornSkinPlace{INVEN_AREA_SKIN, -1};

}  // namespace nubbo
