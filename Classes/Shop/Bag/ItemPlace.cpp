/*
 * Turns a place into the stack that lies there now and passes moves on to the inventory. Nothing
 * is cached, so each call looks the stack up again.
 */
#include "Shop/Bag/ItemPlace.h"

#include "Shop/ShopData.h"

namespace nubbo {

const ZoItemInventory* ItemPlace::getStack() const {
    switch (area) {
        // The index plays no part here, which lets kWornSkinPlace carry -1.
        case INVEN_AREA_SKIN: return shop::inventory().getEquipSkin();
        case INVEN_AREA_EQUIP: return shop::inventory().getEquipSlotItem(index);
        case INVEN_AREA_INVEN: return shop::inventory().getInventoryItemByIndex(index);
    }
    return nullptr;
}

int ItemPlace::getItemID() const {
    const ZoItemInventory* stack = getStack();
    return stack ? stack->getItemID() : ITEM_ID_NONE;
}

bool ItemPlace::moveTo(ItemPlace target) const {
    return shop::inventory().moveItem(area, index, target.area, target.index) == ITEM_RESULT_OK;
}

}  // namespace nubbo
