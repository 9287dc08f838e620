#pragma once

#include <array>
#include <memory>

#include "DataModule/Items/ZoItem.h"

namespace nubbo {

inline constexpr int PAGE_SLOT_COUNT = 12;
inline constexpr int STACK_LIMIT_INVEN = 99;
inline constexpr int STACK_LIMIT_EQUIP = 5;

/// A place for a stack; null while it is empty.
using ItemSlot = std::unique_ptr<ZoItemInventory>;

/// One page of the inventory grid.
class ZoPage {
public:
    using Slots = std::array<ItemSlot, PAGE_SLOT_COUNT>;

    Slots& getItems() { return items_; }
    const Slots& getItems() const { return items_; }

    int getEmptySlotCount() const;
    /// -1 when the page is full.
    int getEmptySlotIndex() const;
    /// A blank stack in the first empty slot; null when the page is full.
    ZoItemInventory* makeNewEmptyItem();

    /// Tops up the stacks of an item in order, and returns how many did not fit.
    int distributeItem(int id, int count);
    /// How many more the stacks of an item can take.
    int getDistributableSlotCount(int id) const;

private:
    Slots items_;
};

}  // namespace nubbo
