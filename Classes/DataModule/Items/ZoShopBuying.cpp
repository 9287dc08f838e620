#include "App/GameManager.h"
#include "DataModule/Counting.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Items/ZoItemReferenceWrapper.h"
#include "DataModule/Items/ZoShop.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

ZoInventoryWrapper& inventory() {
    return *ZoDataManager::get()->getInventoryWrapper();
}

ZoChapterWrapper& progress() {
    return *ZoDataManager::get()->getChapterWrapper();
}

}  // namespace

ItemResult ZoShop::buy(ZoItemShop* entry, EventListener* listener, bool onSale) {
    if (!entry || entry->getItemIDs().empty()) return ITEM_RESULT_FAILED;
    const std::vector<int>& ids = entry->getItemIDs();
    if (std::ranges::any_of(ids, isRepairPack) &&
        saturatingAdd(entry->getCount(), inventory().getRepairCount()) > kMaxRepairCount)
        return ITEM_RESULT_REPAIR_LIMIT;
    if (!inventory().isInventoryAffordToItems(ids, entry->getCount())) return ITEM_RESULT_NO_ROOM;

    const int price = entry->getPrice(onSale);
    switch (entry->getBuyType()) {
        case BUY_TYPE_CANDY: return progress().useCandy(price) ? onBuySuccess(*entry) : ITEM_RESULT_NO_CANDY;

        case BUY_TYPE_COIN: {
            // The tutorial cannot be left without a purchase, so there an empty wallet is waved through.
            if (!inventory().checkCoin(price))
                return GameManager::isShopTutorialIng ? onBuySuccess(*entry) : ITEM_RESULT_NO_COIN;
            awaitAnswerFor(*entry);
            const SpendRequest request =
                inventory().requestCoinSpend({CoinSpend::Kind::Purchase, entry->getShopID(), price}, listener);
            if (request == SpendRequest::Sent) return ITEM_RESULT_PENDING;
            // Nothing was sent, so no answer is this entry's: a later one, to a spend sent again, would deliver it.
            pendingEntry_ = nullptr;
            if (request == SpendRequest::NotSaved) return ITEM_RESULT_NOT_SAVED;
            // Another payment, which the service may have made, waits to be settled where the shop or the selection
            // opens: starting this one would lose track of it.
            return ITEM_RESULT_FAILED;
        }

        case BUY_TYPE_EVENT_SKIN: {
            const ZoItemReference* skin = itemDefinitions_.getItemReference(ids.front());
            if (!skin) return ITEM_RESULT_FAILED;
            awaitAnswerFor(*entry);
            ZoNetworkManager::get()->requestEventSkinCheck(listener, skin->getIngameData());
            return ITEM_RESULT_PENDING;
        }

        default: return ITEM_RESULT_FAILED;
    }
}

ZoItemShop* ZoShop::findEntry(int shopID) const {
    for (const Entries* entries : {&utilItems_, &skinItems_, &upgradeItems_, &coinItems_, &miniShopItems_}) {
        const auto found = std::ranges::find(*entries, shopID, &ZoItemShop::getShopID);
        if (found != entries->end()) return found->get();
    }
    return nullptr;
}

void ZoShop::awaitAnswerFor(ZoItemShop& entry) {
    // Registering before the request registers the buyer has the items delivered by the time the buyer saves.
    ZoNetworkManager::get()->addListener(this);
    pendingEntry_ = &entry;
}

void ZoShop::onEvent(const Event& event) {
    const Ref<ZoItemShop> entry = std::exchange(pendingEntry_, nullptr);
    const bool paid = event.type == E_EVENT_COIN_SUCCESS && event.intParam[0] == COIN_REQUEST_SPEND;
    if (entry && (paid || event.type == E_EVENT_EVENTSKIN_WON)) onBuySuccess(*entry);
}

ItemResult ZoShop::onBuySuccess(const ZoItemShop& entry) {
    for (const int id : entry.getItemIDs())
        if (const ItemResult result = deliver(entry, id); result != ITEM_RESULT_OK) return result;
    return ITEM_RESULT_OK;
}

ItemResult ZoShop::deliver(const ZoItemShop& entry, int id) {
    if (isRepairPack(id)) {
        inventory().increaseRepairCount(entry.getCount());
        return ITEM_RESULT_OK;
    }
    switch (itemDefinitions_.getTypeIDFromItemID(id)) {
        case ITEM_TYPE_UPGRADE: return inventory().upgradeUpgradeItem(id, false) ? ITEM_RESULT_OK : ITEM_RESULT_FAILED;

        case ITEM_TYPE_COIN:
        case ITEM_TYPE_MINISHOP:
            if (id > ITEM_CANDY_PACK_BASE) progress().increaseCandy(entry.getCount());
            return ITEM_RESULT_OK;

        case ITEM_TYPE_UTIL:
        case ITEM_TYPE_SKIN:
            if (isHatchShopID(entry.getShopID())) return ITEM_RESULT_OK;
            return inventory().storeNewItemInInven(id, entry.getCount(), true) ? ITEM_RESULT_OK : ITEM_RESULT_NO_ROOM;

        default: return ITEM_RESULT_OK;
    }
}

}  // namespace nubbo
