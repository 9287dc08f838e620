// The player's documents as the shop's screens see them.
#pragma once

#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Items/ZoShop.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"

namespace nubbo::shop {

inline ZoInventoryWrapper& inventory() {
    return *ZoDataManager::get()->getInventoryWrapper();
}
inline ZoChapterWrapper& progress() {
    return *ZoDataManager::get()->getChapterWrapper();
}
inline ZoShop& catalogue() {
    return *ZoDataManager::get()->getShop();
}

/// Saves the goods and their price as one commit, so that a game that dies meanwhile has cheated nobody. Candies are
/// paid from the progress document; coins by the inventory's pending spend, which it drops once the goods are in.
void saveGoodsAndPrice();

/// Null for an item that the shop pack does not define, and for no stack.
const ZoItemReference* findDefinition(int itemID);
const ZoItemReference* findDefinition(const ZoItemInventory* stack);

constexpr bool isSkin(int itemID) {
    constexpr int kLastSkinID = 499;
    return itemID > ITEM_SKIN_BASE && itemID <= kLastSkinID;
}

// What an entry of the catalogue is to this player.

/// Whether it delivers anything. One that does not is listed as a bare row, and there is nothing to buy in it.
inline bool hasItems(const ZoItemShop& entry) {
    return !entry.getItemIDs().empty();
}
int getFirstItemID(const ZoItemShop& entry);
/// It sells skins, and the player has all of them.
bool isOwned(const ZoItemShop& entry);
bool isMaxedOut(const ZoItemShop& entry);
/// Its condition is unmet, and no early unlock has been paid for.
bool isLocked(const ZoItemShop& entry);
/// It has a currency, and there is something left to get from it.
bool isForSale(const ZoItemShop& entry);
bool hasCurrency(const ZoItemShop& entry);
int getUnlockPrice(const ZoItemShop& entry);
/// The number on its icon; 0 for none.
int getShownCount(const ZoItemShop& entry);

}  // namespace nubbo::shop
