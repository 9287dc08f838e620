/*
 * Answers the shop screens' questions about a catalogue entry by setting it against the player's
 * inventory and progress. Nothing is stored here, so each answer holds for the moment of the call.
 * isForSale does not look at the lock: a locked entry can still be for sale, and callers have to
 * ask isLocked as well.
 */
#include "Shop/ShopData.h"

#include <algorithm>

#include "DataModule/Items/ZoItemReferenceWrapper.h"

namespace nubbo::shop {

void saveGoodsAndPrice() {
    ZoWrapper::saveTogether({&inventory(), &progress()});
}

const ZoItemReference* findDefinition(int itemID) {
    return ZoDataManager::get()->getItemReferenceWrapper()->getItemReference(itemID);
}

const ZoItemReference* findDefinition(const ZoItemInventory* stack) {
    return stack ? findDefinition(stack->getItemID()) : nullptr;
}

int getFirstItemID(const ZoItemShop& entry) {
    return entry.getItemIDs().empty() ? ITEM_ID_NONE : entry.getItemIDs().front();
}

bool isOwned(const ZoItemShop& entry) {
    const auto isKept = [](int id) { return id >= ITEM_SKIN_BASE; };
    const auto isLacking = [&](int id) { return isKept(id) && !inventory().isOwnItem(id); };
    // The first test is needed because an entry of consumables alone lacks nothing and would pass
    // the second. With two skins of which one is owned, the second test fails and the entry is not
    // owned.
    return std::ranges::any_of(entry.getItemIDs(), isKept) && std::ranges::none_of(entry.getItemIDs(), isLacking);
}

bool isMaxedOut(const ZoItemShop& entry) {
    return inventory().isUpgradeLevelMax(getFirstItemID(entry));
}

bool isLocked(const ZoItemShop& entry) {
    const auto isUnlockedEarly = [](int id) { return inventory().getItemUnLocked(id); };
    // One item unlocked early opens the whole entry.
    return entry.isLockedBy(progress()) && std::ranges::none_of(entry.getItemIDs(), isUnlockedEarly);
}

bool isForSale(const ZoItemShop& entry) {
    return hasCurrency(entry) && !entry.getItemIDs().empty() && !isMaxedOut(entry) && !isOwned(entry);
}

bool hasCurrency(const ZoItemShop& entry) {
    const BuyType type = entry.getBuyType();
    return type == BUY_TYPE_CANDY || type == BUY_TYPE_COIN || type == BUY_TYPE_EVENT_SKIN;
}

int getUnlockPrice(const ZoItemShop& entry) {
    // The catalogue is downloaded, so its number may be anything.
    constexpr float kHighestPrice = 2e9f;
    // The limit lies below the largest int, so the cast cannot overflow: 3e9 gives 2000000000, -5
    // gives 0 and 4.9 gives 4.
    return static_cast<int>(std::clamp(entry.getUnlockPrice(), 0.0f, kHighestPrice));
}

int getShownCount(const ZoItemShop& entry) {
    const ZoItemReference* item = findDefinition(getFirstItemID(entry));
    // A bundle, a skin or an upgrade shows no number, whatever its count.
    const bool isOneUtility = entry.getItemIDs().size() == 1 && item && item->getTypeID() == ITEM_TYPE_UTIL;
    return isOneUtility ? entry.getCount() : 0;
}

}  // namespace nubbo::shop
