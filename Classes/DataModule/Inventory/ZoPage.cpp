/*
 * Keeps a fixed row of slots, each null or holding one stack that the page owns. New stacks go in
 * the first free slot, while distributeItem() only tops up stacks already there, so what it
 * returns still needs a slot.
 */
#include "DataModule/Inventory/ZoPage.h"

#include <algorithm>

namespace nubbo {

int ZoPage::getEmptySlotCount() const {
    return static_cast<int>(std::count(items_.begin(), items_.end(), nullptr));
}

int ZoPage::getEmptySlotIndex() const {
    const auto empty = std::find(items_.begin(), items_.end(), nullptr);
    return empty == items_.end() ? -1 : static_cast<int>(empty - items_.begin());
}

ZoItemInventory* ZoPage::makeNewEmptyItem() {
    const int index = getEmptySlotIndex();
    if (index < 0) return nullptr;
    items_[index] = std::make_unique<ZoItemInventory>();
    return items_[index].get();
}

int ZoPage::distributeItem(int id, int count) {
    for (const ItemSlot& stack : items_) {
        if (count == 0) break;
        if (!stack || stack->getItemID() != id) continue;
        // The surplus moves on to the next matching stack: 10 more on a stack of 95 make 105, so
        // it is set to 99 and 6 remain.
        const int total = stack->getCount() + count;
        stack->setCount(std::min(total, STACK_LIMIT_INVEN));
        count = total - stack->getCount();
    }
    return count;
}

int ZoPage::getDistributableSlotCount(int id) const {
    int room = 0;
    for (const ItemSlot& stack : items_)
        if (stack && stack->getItemID() == id) room += STACK_LIMIT_INVEN - stack->getCount();
    return room;
}

}  // namespace nubbo
