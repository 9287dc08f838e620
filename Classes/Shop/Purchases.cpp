#include "Shop/Purchases.h"

#include "App/Analytics.h"
#include "Core/Format.h"
#include "DataModule/Items/ZoItemReferenceWrapper.h"
#include "DataModule/ZoDataManager.h"

namespace nubbo {
namespace {

constexpr std::pair<ItemType, const char*> kAnalyticsNames[] = {
    {ITEM_TYPE_UTIL, "util"}, {ITEM_TYPE_UPGRADE, "upg"},       {ITEM_TYPE_SKIN, "skin"},
    {ITEM_TYPE_COIN, "coin"}, {ITEM_TYPE_MINISHOP, "minishop"},
};

}  // namespace

std::string getPriceText(const ZoItemShop& entry, bool onSale) {
    switch (entry.getBuyType()) {
        case BUY_TYPE_CANDY: return format("c %d", entry.getPrice(onSale));
        case BUY_TYPE_COIN: return format("d %d", entry.getPrice(onSale));
        default: return {};
    }
}

const char* getRefusalMessageKey(ItemResult result) {
    switch (result) {
        case ITEM_RESULT_NO_CANDY: return "MessageBuyFailedCandy";
        case ITEM_RESULT_NO_COIN: return "MessageBuyFailedCoin";
        case ITEM_RESULT_NO_ROOM: return "MessageBuyFailedInven";
        case ITEM_RESULT_REPAIR_LIMIT: return "MessageBuy_RepairFailed";
        default: return "MessageBuyFailedUnDefined";
    }
}

void trackPurchase(const ZoItemShop& entry) {
    if (entry.getItemIDs().empty()) return;
    const ItemType bought =
        ZoDataManager::get()->getItemReferenceWrapper()->getTypeIDFromItemID(entry.getItemIDs().front());
    for (const auto& [type, name] : kAnalyticsNames) {
        if (type == bought) Analytics::trackEvent("buy", name, format("shopID_%d", entry.getShopID()));
    }
}

}  // namespace nubbo
