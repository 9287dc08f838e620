// The surprise sale, early unlocks, and the popups that sell.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "Core/Format.h"
#include "Network/NetworkCodes.h"
#include "Shop/Purchases.h"
#include "Shop/ShopData.h"
#include "Shop/ShopScene.h"
#include "Shop/Store/ShopHatchLayer.h"
#include "Shop/Store/ShopPopupLayer.h"

namespace nubbo {
namespace {

constexpr int kPopupZ = 2;
// Bounds the search for a sale when few entries, or none, qualify. A list of 10 entries gets 3 *
// 10 - 1 = 29 random draws, and the same entry may come up more than once.
constexpr std::size_t kSaleDrawsPerEntry = 3;

// The alert hands its number back as intParam[0] of E_EVENT_CONFIRM_OK, which is how onEvent tells
// the questions apart.
enum Question { kUnlockQuestion = 0, kRetryBalanceQuestion = 2 };

// An entry without items sells nothing, and a sale of it would leave the visit without a real one.
bool mayGoOnSale(const ZoItemShop& entry) {
    const auto isOwnedSkin = [](int id) { return id >= ITEM_SKIN_BASE && shop::inventory().isOwnItem(id); };
    // A sale price of 0 passes and -1 does not. One owned skin rules out the whole entry, while an
    // owned item with an id below ITEM_SKIN_BASE does not.
    return entry.getSalePrice() > -1 && !entry.isHidden() && shop::hasItems(entry) && !shop::isLocked(entry) &&
           std::ranges::none_of(entry.getItemIDs(), isOwnedSkin);
}

}  // namespace

void ShopScene::makeSaleShopID() {
    // An odd number tries the skins first. The utility items follow when that was skipped or found
    // nothing, so the entry tab ends as the tab of the sale, or as SHOP_TAB_UTIL without one.
    if (lrand48() % 2 == 1) makeSaleShopID(SHOP_TAB_SKIN);
    if (saleShopId_ == kNoSale) makeSaleShopID(SHOP_TAB_UTIL);
}

void ShopScene::makeSaleShopID(ShopTabId tab) {
    shopEnterTab = tab;
    const auto& entries = tab == SHOP_TAB_UTIL ? shop::catalogue().getUtilItems() : shop::catalogue().getSkinItems();
    // For an empty list the test is 1 < 0, so the modulo below is not reached with a size of zero.
    for (std::size_t draw = 1; draw < kSaleDrawsPerEntry * entries.size(); ++draw) {
        const ZoItemShop& candidate = *entries[static_cast<std::size_t>(lrand48()) % entries.size()];
        if (mayGoOnSale(candidate)) {
            saleShopId_ = candidate.getShopID();
            return;
        }
    }
}

void ShopScene::showShopPopupLayer(ZoItemShop* entry) {
    const CoinSpend payment{CoinSpend::Kind::Purchase, entry->getShopID(), entry->getPrice(isOnSale(*entry))};
    if (entry->getBuyType() == BUY_TYPE_COIN && !mayOfferCoinSpend(payment, this)) {
        // The Ref keeps the entry alive until onEvent runs the offer. The whole method then runs
        // again, so the price and the check for an older spend are taken afresh.
        offerAfterSettling_ = [this, entry = Ref<ZoItemShop>(entry)] { showShopPopupLayer(entry.get()); };
        return;
    }
    const auto popup = make<ShopPopupLayer>();
    popup->Initialize(this, entry);
    GameManager::get()->showPopup(this, popup, kPopupZ);
}

void ShopScene::makeHatch(const ZoItemShop& entry) {
    // The outcome is kept in the scene because showHatchLayer shows it later without drawing
    // again. Call this method first, or the popup shows the previous outcome.
    hatchOutcome_ = drawHatch(entry);
    if (!hatchOutcome_.isNothing())
        shop::inventory().storeNewItemInInven(hatchOutcome_.itemID, hatchOutcome_.getCount(), false);
}

void ShopScene::showHatchLayer(const ZoItemShop& entry) {
    const auto popup = make<ShopHatchLayer>();
    popup->Initialize(this, entry, hatchOutcome_);
    GameManager::get()->showPopup(this, popup, kPopupZ);
}

void ShopScene::showUnlockPopup(ZoItemShop* entry, bool canPay) {
    const bool inCoins = entry->getUnlockType() == UNLOCK_TYPE_COIN;
    const int price = shop::getUnlockPrice(*entry);
    if (inCoins && canPay && !mayOfferCoinSpend({CoinSpend::Kind::EntryUnlock, entry->getShopID(), price}, this)) {
        // Once the older spend is settled the balance may be another, and the lock even gone.
        offerAfterSettling_ = [this, entry = Ref<ZoItemShop>(entry), price] {
            // The lock and the balance are both read again, since canPay was worked out before the
            // older spend was settled.
            if (shop::isLocked(*entry)) showUnlockPopup(entry.get(), shop::inventory().checkCoin(price));
        };
        return;
    }
    if (canPay) {
        // The alert's answer carries only the question's number, so the entry has to be remembered
        // here for payForUnlock.
        pendingUnlock_ = entry;
        const char* question = inCoins ? "MessageUnLockByCoin" : "MessageUnLockByCandy";
        GameManager::get()->showOkCancelAlert(systemMessage(question, price), kUnlockQuestion, this);
    } else {
        const char* notice = inCoins ? "MessageUnLockFailedCoin" : "MessageUnLockFailedCandy";
        GameManager::get()->showAlert(systemMessage(notice, price));
    }
}

void ShopScene::payForUnlock() {
    if (!pendingUnlock_) return;
    const int price = shop::getUnlockPrice(*pendingUnlock_);
    if (pendingUnlock_->getUnlockType() == UNLOCK_TYPE_COIN) {
        // Sent means only that the request is on its way. pendingUnlock_ stays set until
        // E_EVENT_COIN_SUCCESS leads to onUnlockSuccess, whereas candy is paid and the lock lifted
        // within this call.
        const SpendRequest request = shop::inventory().requestCoinSpend(
            {CoinSpend::Kind::EntryUnlock, pendingUnlock_->getShopID(), price}, this);
        if (request != SpendRequest::Sent) tellWhyNotSent(request);
    } else if (shop::progress().useCandy(price)) {
        updateCandyCount();
        onUnlockSuccess();
    }
}

void ShopScene::onUnlockSuccess() {
    // Emptying the member first makes a second success without a new offer do nothing.
    const Ref<ZoItemShop> entry = std::exchange(pendingUnlock_, nullptr);
    if (!entry) return;
    Analytics::trackEvent("unlock", "unlock_item", format("shopID_%d", entry->getShopID()));
    for (const int id : entry->getItemIDs()) shop::inventory().setItemUnLocked(id);
    updateShopList();
    shop::saveGoodsAndPrice();
}

void ShopScene::onEvent(const Event& event) {
    GameManager& game = *GameManager::get();
    const auto subject = event.intParam[0];
    // The result of an older spend that was sent again is dealt with here and must not reach the
    // switch, which would take it for the answer to a current request.
    if (finishResumedSpend(event)) {
        updateCandyCount();
        updateRepairCount();
        updateShopList();
        // The offer is taken out before it runs, because it may find another unsettled spend and
        // store a new offer in the same member.
        const std::function<void()> offer = std::exchange(offerAfterSettling_, nullptr);
        if (offer && shop::inventory().getPendingSpend()) return tellWalletOutOfReach();
        // Without an answer the balance is still unknown, and asking for it lets the player retry.
        updateCoinCount();
        if (offer) offer();
        return;
    }
    switch (event.type) {
        case E_EVENT_CONFIRM_OK:
            if (subject == kUnlockQuestion) payForUnlock();
            if (subject == kRetryBalanceQuestion) updateCoinCount();
            break;
        case E_EVENT_COIN_SUCCESS:
            updateCoinCount();
            // Any successful coin request refreshes the count, but only an unlock payment may lift
            // the lock.
            if (subject == COIN_REQUEST_UNLOCK) onUnlockSuccess();
            break;
        case E_EVENT_COIN_FAILED:
            if (subject == COIN_REQUEST_BALANCE) {
                game.showOkCancelAlert(systemMessage("MessageServer_GetCoinFailed"), kRetryBalanceQuestion, this);
            }
            if (subject == COIN_REQUEST_UNLOCK) game.showAlert(systemMessage("MessageServer_UseCoinFailed"));
            break;
        case E_EVENT_COIN_NOT_ENOUGH:
            if (subject == COIN_REQUEST_UNLOCK) game.showAlert(systemMessage("MessageBuyFailedCoin"));
            break;
        default: break;
    }
}

}  // namespace nubbo
