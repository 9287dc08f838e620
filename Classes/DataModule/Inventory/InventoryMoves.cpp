// Moving stacks between the grid, the equip slots and the worn-skin slot.
#include <algorithm>

#include "DataModule/Inventory/ZoInventoryWrapper.h"

namespace nubbo {
namespace {

// Two empty slots do not count as the same item, so pour is not reached without two stacks.
bool holdSameItem(const ItemSlot& a, const ItemSlot& b) {
    return a && b && a->getItemID() == b->getItemID();
}

bool isTooBigToEquip(const ItemSlot& stack) {
    return stack && stack->getCount() > STACK_LIMIT_EQUIP;
}

/// Fills one stack from another of the same item, which goes when it has given all it had.
void pour(ItemSlot& from, ItemSlot& into, int limit) {
    // With a limit of 10, for example, 7 poured onto 5 make 12: the target gets 10 and 2 stay
    // behind. With 4 onto 5 the target gets 9 and the source slot is emptied.
    const int total = from->getCount() + into->getCount();
    into->setCount(std::min(total, limit));
    if (total > limit)
        from->setCount(total - limit);
    else
        from = nullptr;
}

/// Swapping with an empty slot is a move.
ItemResult mergeOrSwap(ItemSlot& from, ItemSlot& into, int limit) {
    if (holdSameItem(from, into))
        pour(from, into, limit);
    else
        from.swap(into);
    return ITEM_RESULT_OK;
}

ItemResult mergeInvenToInven(ItemSlot& from, ItemSlot& into) {
    return mergeOrSwap(from, into, STACK_LIMIT_INVEN);
}

ItemResult mergeEquipToEquip(ItemSlot& from, ItemSlot& into) {
    return mergeOrSwap(from, into, STACK_LIMIT_EQUIP);
}

ItemResult mergeEquipSlotToInven(ItemSlot& equipped, ItemSlot& stored) {
    // Dragging an empty equip slot onto a stack does nothing; a swap would equip that stack.
    if (!equipped) return ITEM_RESULT_OK;
    // A swap would bring the whole stored stack into the equip slot, over its limit. The same item
    // is merged instead, so its size does not matter.
    if (!holdSameItem(equipped, stored) && isTooBigToEquip(stored)) return ITEM_RESULT_FAILED;
    return mergeOrSwap(equipped, stored, STACK_LIMIT_INVEN);
}

}  // namespace

// Returns the slot itself and not its stack, so that callers can fill, swap or empty it. The skin
// area has a single slot and ignores the index.
ItemSlot* ZoInventoryWrapper::findSlot(InvenArea area, int index) {
    switch (area) {
        case INVEN_AREA_SKIN: return &equipSkin_;
        case INVEN_AREA_EQUIP: return index >= 0 && index < kEquipSlotCount ? &equipSlots_[index] : nullptr;
        case INVEN_AREA_INVEN: return inventory_.getSlot(index);
    }
    return nullptr;
}

ZoItemInventory* ZoInventoryWrapper::getEquipSlotItem(int slot) const {
    return slot >= 0 && slot < kEquipSlotCount ? equipSlots_[slot].get() : nullptr;
}

// For a slot out of range the stack passed in is destroyed.
void ZoInventoryWrapper::setEquipSlotItemByIndex(int slot, ItemSlot stack) {
    if (ItemSlot* place = findSlot(INVEN_AREA_EQUIP, slot)) *place = std::move(stack);
}

// Exchanges the two as they are, without the merging, stack limits and area rules of moveItem.
void ZoInventoryWrapper::swapSlots(InvenArea areaA, int a, InvenArea areaB, int b) {
    ItemSlot* first = findSlot(areaA, a);
    ItemSlot* second = findSlot(areaB, b);
    if (first && second) first->swap(*second);
}

ItemResult ZoInventoryWrapper::moveItem(InvenArea fromArea, int fromIndex, InvenArea toArea, int toIndex) {
    // Must come first: pouring a slot into itself would count its stack twice and then empty the
    // slot if the sum fits the limit.
    if (fromArea == toArea && fromIndex == toIndex) return ITEM_RESULT_OK;
    ItemSlot* from = findSlot(fromArea, fromIndex);
    ItemSlot* to = findSlot(toArea, toIndex);
    if (!from || !to) return ITEM_RESULT_FAILED;

    // The worn skin is exchanged with the grid only, never directly with an equip slot, and whole,
    // without merging.
    if (fromArea == INVEN_AREA_SKIN || toArea == INVEN_AREA_SKIN) {
        if (fromArea == INVEN_AREA_EQUIP || toArea == INVEN_AREA_EQUIP) return ITEM_RESULT_FAILED;
        from->swap(*to);
        return ITEM_RESULT_OK;
    }
    if (fromArea == INVEN_AREA_EQUIP)
        return toArea == INVEN_AREA_EQUIP ? mergeEquipToEquip(*from, *to) : mergeEquipSlotToInven(*from, *to);
    return toArea == INVEN_AREA_EQUIP ? mergeInvenToEquipSlot(*from, *to) : mergeInvenToInven(*from, *to);
}

// A stack within the limit is merged or swapped. A bigger one of another item is split: an empty
// stack of its item is put in the equip slot and filled by the merge at the end. With a limit of
// 10, 25 stored become 10 equipped and 15 left. Room for the old stack is checked before storing,
// since storing may spread part of it before finding no slot.
ItemResult ZoInventoryWrapper::mergeInvenToEquipSlot(ItemSlot& stored, ItemSlot& equipped) {
    if (!stored) return ITEM_RESULT_OK;
    if (isTooBigToEquip(stored) && !holdSameItem(stored, equipped)) {
        // The rest of the stack keeps its slot, so what was equipped needs a place of its own.
        if (equipped && !(isInventoryAffordToItem(equipped->getItemID(), equipped->getCount()) &&
                          storeNewItemInInven(equipped->getItemID(), equipped->getCount(), false)))
            return ITEM_RESULT_NO_ROOM;
        equipped = std::make_unique<ZoItemInventory>(makeStack(stored->getItemID(), 0));
    }
    return mergeOrSwap(stored, equipped, STACK_LIMIT_EQUIP);
}

ItemResult ZoInventoryWrapper::unequipItem(InvenArea area, int index) {
    if (area == INVEN_AREA_EQUIP) return unequipUtilItem(index);
    if (area != INVEN_AREA_SKIN) return ITEM_RESULT_FAILED;
    if (!equipSkin_) return ITEM_RESULT_OK;
    if (getInventoryEmptySlotCount() == 0) return ITEM_RESULT_NO_ROOM;
    // The index of -1 is ignored, as the skin area has one slot.
    return moveItem(INVEN_AREA_SKIN, -1, INVEN_AREA_INVEN, getInventoryEmptySlotIndex());
}

// Tops up the grid's stacks of this item first and moves only the rest to an empty slot. When
// there is none, the rest stays equipped, so the counts may have changed although the result is
// ITEM_RESULT_NO_ROOM.
ItemResult ZoInventoryWrapper::unequipUtilItem(int slot) {
    ZoItemInventory* stack = getEquipSlotItem(slot);
    if (!stack) return ITEM_RESULT_OK;
    stack->setCount(distributeItemToInven(stack->getItemID(), stack->getCount()));
    if (stack->getCount() == 0) {
        destroyItem(INVEN_AREA_EQUIP, slot);
        return ITEM_RESULT_OK;
    }
    if (getInventoryEmptySlotCount() == 0) return ITEM_RESULT_NO_ROOM;
    return moveItem(INVEN_AREA_EQUIP, slot, INVEN_AREA_INVEN, getInventoryEmptySlotIndex());
}

void ZoInventoryWrapper::destroyItem(InvenArea area, int index) {
    if (ItemSlot* slot = findSlot(area, index)) *slot = nullptr;
}

// Returns how many are left, or -1 if there was nothing to use. A stack that reaches 0 stays in
// its slot, so that autoRefillEquipSlot still knows which item to refill.
int ZoInventoryWrapper::useEquipSlotUtilItem(int slot) {
    ZoItemInventory* stack = getEquipSlotItem(slot);
    if (!stack || stack->getCount() <= 0) return -1;
    stack->setCount(stack->getCount() - 1);
    return stack->getCount();
}

bool ZoInventoryWrapper::autoRefillEquipSlot() {
    bool refilled = false;
    for (ItemSlot& equipped : equipSlots_) {
        if (!equipped) continue;
        for (int index = 0; index < getInventorySlotCount(); ++index) {
            ItemSlot& stored = *inventory_.getSlot(index);
            if (!holdSameItem(stored, equipped)) continue;
            // May empty the stored slot, so it is not used again after this.
            pour(stored, equipped, STACK_LIMIT_EQUIP);
            refilled = true;
            if (equipped->getCount() == STACK_LIMIT_EQUIP) break;
        }
        // Used up and nothing in the grid to refill it, so the slot is freed.
        if (equipped->getCount() <= 0) equipped = nullptr;
    }
    return refilled;
}

// Not a mere query: each true answer uses up one mark. Slot 0 is never new.
bool ZoInventoryWrapper::isEquipSlotIsNew(int slot) {
    if (slot < 1 || slot >= kEquipSlotCount || newEquipSlotMarks_ <= 0) return false;
    // The last badge belongs to the last slot bought.
    if (slot == 1 && newEquipSlotMarks_ == 1 && getEquipSlotUnlockSize() == kEquipSlotCount) return false;
    --newEquipSlotMarks_;
    return true;
}

int ZoInventoryWrapper::findFirstUtilStack() const {
    for (int index = 0; index < getInventorySlotCount(); ++index) {
        const ZoItemInventory* stack = getInventoryItemByIndex(index);
        if (stack && stack->getItemID() <= ITEM_SKIN_BASE) return index;
    }
    return -1;
}

void ZoInventoryWrapper::makeTutorialItem() {
    if (findFirstUtilStack() < 0) storeNewItemInInven(ITEM_MAGNET, 1, false);
    const int index = findFirstUtilStack();
    if (index < 0) return;
    // Slot 0 can only hold a skin or nothing if the first utility stack lies further on, so this
    // is a swap and not a merge. If the stack is there already, moveItem returns at once.
    moveItem(INVEN_AREA_INVEN, index, INVEN_AREA_INVEN, 0);
    if (!getEquipSlotItem(0)) moveItem(INVEN_AREA_INVEN, 0, INVEN_AREA_EQUIP, 0);
}

}  // namespace nubbo
