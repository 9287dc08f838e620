#include "Shop/Purchases.h"

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "Core/Format.h"
#include "DataModule/Items/ZoItemReferenceWrapper.h"
#include "Network/NetworkCodes.h"
#include "Shop/ShopData.h"
#include "Shop/Store/Hatch.h"

namespace nubbo {
namespace {

/// What analytics calls each kind of good. The shop page sells the first four; the mini shop also its own.
constexpr std::pair<ItemType, const char*> kAnalyticsNames[] = {
    {ITEM_TYPE_UTIL, "util"}, {ITEM_TYPE_UPGRADE, "upg"},       {ITEM_TYPE_SKIN, "skin"},
    {ITEM_TYPE_COIN, "coin"}, {ITEM_TYPE_MINISHOP, "minishop"},
};

/// What the first answer's listeners would have done with the goods, without the screens that they were on.
void deliver(const CoinSpend& spend) {
    switch (spend.kind) {
        case CoinSpend::Kind::Purchase: {
            ZoItemShop* entry = shop::catalogue().findEntry(spend.subject);
            if (!entry) return;
            shop::catalogue().onBuySuccess(*entry);
            if (isHatchShopID(entry->getShopID())) {
                const HatchOutcome outcome = drawHatch(*entry);
                if (!outcome.isNothing())
                    shop::inventory().storeNewItemInInven(outcome.itemID, outcome.getCount(), false);
            }
            playWithUpgrade(shop::getFirstItemID(*entry));
            // The spend may have been the mini shop's, and its kind of good is sold nowhere else.
            trackPurchase(*entry, Seller::MiniShop);
            return;
        }
        case CoinSpend::Kind::EntryUnlock:
            if (const ZoItemShop* entry = shop::catalogue().findEntry(spend.subject)) {
                for (const int id : entry->getItemIDs()) shop::inventory().setItemUnLocked(id);
            }
            return;
        case CoinSpend::Kind::ChapterUnlock:
            shop::progress().setChapterUnLock(spend.subject);
            shop::progress().setStageUnLock(spend.subject, 0);
            return;
    }
}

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
        case ITEM_RESULT_NOT_SAVED: return "MessageUseCoinNotSaved";
        default: return "MessageBuyFailedUnDefined";
    }
}

void trackPurchase(const ZoItemShop& entry, Seller seller) {
    if (entry.getItemIDs().empty()) return;
    const ItemType bought =
        ZoDataManager::get()->getItemReferenceWrapper()->getTypeIDFromItemID(entry.getItemIDs().front());
    if (bought == ITEM_TYPE_MINISHOP && seller != Seller::MiniShop) return;
    for (const auto& [type, name] : kAnalyticsNames) {
        if (type == bought) Analytics::trackEvent("buy", name, format("shopID_%d", entry.getShopID()));
    }
}

void playWithUpgrade(int id) {
    ZoInventoryWrapper& bag = shop::inventory();
    if (id == ITEM_TANK_LV2 || id == ITEM_TANK_LV3) bag.setTankPlayLevel(bag.getTankLevel());
    if (id == ITEM_ROCKET_LV2 || id == ITEM_ROCKET_LV3) bag.setRocketPlayLevel(bag.getRocketLevel());
    if (id == ITEM_VISION_LV2 || id == ITEM_VISION_LV3) bag.setVisionPlayLevel(bag.getVisionLevel());
}

void resumeCoinSpend(EventListener* listener) {
    shop::inventory().resendPendingSpend(listener);
}

bool finishResumedSpend(const Event& answer) {
    std::optional<CoinSpend>& spend = shop::inventory().getPendingSpend();
    if (!spend || !spend->resent || !spend->isAnsweredBy(answer)) return false;

    // Without a word from the service the spend may or may not have been made: it is sent again next time.
    if (answer.type == E_EVENT_COIN_FAILED && answer.strParam[0].empty()) {
        spend->resent = false;
        return true;
    }
    if (answer.type == E_EVENT_COIN_SUCCESS) deliver(*spend);
    spend.reset();
    // The goods and the settled spend reach the disk together, or the spend stays unsettled, to be answered again.
    ZoWrapper::saveTogether({&shop::progress(), &shop::inventory()});
    return true;
}

bool mayOfferCoinSpend(const CoinSpend& next, EventListener* listener) {
    ZoInventoryWrapper& bag = shop::inventory();
    if (bag.maySpend(next)) return true;
    if (!bag.resendPendingSpend(listener)) tellWalletOutOfReach();
    return false;
}

void tellWalletOutOfReach() {
    GameManager::get()->showAlert(systemMessage("MessageServer_UseCoinFailed"));
}

void tellWhyNotSent(SpendRequest refusal) {
    switch (refusal) {
        // The save's own alert, shown once a launch, says that progress was not saved; this says what became of the
        // coins, and stays true however often it is shown.
        case SpendRequest::NotSaved: return GameManager::get()->showAlert(systemMessage("MessageUseCoinNotSaved"));
        // The older spend in the way is unsettled because the wallet has not answered for it.
        case SpendRequest::Refused: return tellWalletOutOfReach();
        case SpendRequest::Sent: return;
    }
}

}  // namespace nubbo
