#pragma once

#include <vector>

#include "DataModule/Inventory/ZoPage.h"

namespace nubbo {

/// The inventory grid: what a page does, over all pages in order. An index runs on from page to page.
class ZoInventory {
public:
    ZoPage& makeNewEmptyPage() { return pages_.emplace_back(); }
    const std::vector<ZoPage>& getPages() const { return pages_; }
    int getSlotCount() const { return static_cast<int>(pages_.size()) * PAGE_SLOT_COUNT; }

    /// Null for an index outside the grid.
    ItemSlot* getSlot(int index);
    /// Null also for an empty slot.
    ZoItemInventory* getInventoryItemByIndex(int index) const;
    /// Replaces what the slot holds; null empties it.
    void setInventoryItemByIndex(int index, ItemSlot stack);

    int getEmptySlotCount() const;
    int getEmptySlotIndex() const;
    ZoItemInventory* makeNewEmptyItem();
    int distributeItem(int id, int count);
    int getDistributableSlotCount(int id) const;

private:
    bool hasSlot(int index) const { return index >= 0 && index < getSlotCount(); }

    std::vector<ZoPage> pages_;
};

}  // namespace nubbo
