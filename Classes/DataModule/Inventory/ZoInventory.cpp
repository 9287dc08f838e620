/*
 * Treats the pages as one run of slots, finding an index's page by division and its slot by
 * remainder, and puts questions of stacking and room to the pages in turn.
 */
#include "DataModule/Inventory/ZoInventory.h"

namespace nubbo {

ItemSlot* ZoInventory::getSlot(int index) {
    return hasSlot(index) ? &pages_[index / PAGE_SLOT_COUNT].getItems()[index % PAGE_SLOT_COUNT] : nullptr;
}

ZoItemInventory* ZoInventory::getInventoryItemByIndex(int index) const {
    return hasSlot(index) ? pages_[index / PAGE_SLOT_COUNT].getItems()[index % PAGE_SLOT_COUNT].get() : nullptr;
}

void ZoInventory::setInventoryItemByIndex(int index, ItemSlot stack) {
    if (ItemSlot* slot = getSlot(index)) *slot = std::move(stack);
}

int ZoInventory::getEmptySlotCount() const {
    int count = 0;
    for (const ZoPage& page : pages_) count += page.getEmptySlotCount();
    return count;
}

// The lowest free index, or -1 in a full grid.
int ZoInventory::getEmptySlotIndex() const {
    for (int index = 0; hasSlot(index); ++index)
        if (!getInventoryItemByIndex(index)) return index;
    return -1;
}

// The first page with room supplies the stack; null means that none had any.
ZoItemInventory* ZoInventory::makeNewEmptyItem() {
    for (ZoPage& page : pages_)
        if (ZoItemInventory* stack = page.makeNewEmptyItem()) return stack;
    return nullptr;
}

// Each page gets what the one before could not take, and the final rest is returned.
int ZoInventory::distributeItem(int id, int count) {
    for (ZoPage& page : pages_) count = page.distributeItem(id, count);
    return count;
}

int ZoInventory::getDistributableSlotCount(int id) const {
    int room = 0;
    for (const ZoPage& page : pages_) room += page.getDistributableSlotCount(id);
    return room;
}

}  // namespace nubbo
