/*
 * Shows one shop entry, asks the catalogue to buy it and turns the outcome into an alert whose tag
 * says how the purchase ended. The answer comes either at once from buy() or later through
 * onEvent, and both routes meet in onBuySuccess and tell. Once the alert is confirmed, its tag
 * comes back in E_EVENT_CONFIRM_OK, and close uses it to decide what to refresh in the scene and
 * what to open next. While the shop tutorial runs, its next step takes the place of those
 * follow-ups.
 */
#include "Shop/Store/ShopPopupLayer.h"

#include <algorithm>

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Network/NetworkCodes.h"
#include "Shop/Purchases.h"
#include "Shop/ShopData.h"
#include "Shop/ShopScene.h"
#include "Shop/ShopTutorial.h"
#include "Shop/ShopWidgets.h"
#include "Shop/TopMenuLayer.h"

namespace nubbo {

void ShopPopupLayer::Initialize(ShopScene* owner, ZoItemShop* entry) {
    ConfirmLayer::Initialize(true, true);
    owner_ = owner;
    entry_ = entry;

    addSprite("Popup_01_4.png", {480, 353});
    ScaledMenu* okMenu = addButton({"Ok.png", "Ok_push.png", "Ok_inact.png"}, {371, 188}, [this] { okSelector(); });
    okMenu->getItem()->setEnabled(shop::isForSale(*entry));
    // With nothing to show there is nothing to decline either; the back key closes it.
    if (!shop::hasItems(*entry)) return;
    // The return above leaves cancelMenu_ null for an entry without items, so the other methods
    // test it before use.
    cancelMenu_ = addButton({"Cancel.png", "Cancel_push.png"}, {589, 188}, [this] { cancelSelector(); });
    addText(entry->getName(), {480, 544}, {.size = 36, .box = {432, 50}});
    addText(entry->getDescription(), {480, 309}, {.size = 27, .box = {392, 138}});
    addCountLabel(addSprite(entry->getShopIconFile(), {480, 449}), shop::getShownCount(*entry));
}

void ShopPopupLayer::onEnter() {
    ConfirmLayer::onEnter();
    if (!isShopTutorialRunning()) return;
    showTutorialStep(*owner_, ShopTutorialStep::ConfirmPurchase);
    // During the tutorial OK is the button to press, so Cancel is off until okSelector turns it on
    // again.
    if (cancelMenu_) cancelMenu_->setTouchEnabled(false);
}

void ShopPopupLayer::okSelector() {
    if (isShopTutorialRunning()) {
        hideTutorialStep(*owner_);
        // If the service does not answer, the popup stays, and this is the only way on.
        if (cancelMenu_) cancelMenu_->setTouchEnabled(true);
    }
    // ITEM_RESULT_PENDING is the one result that shows nothing here: the outcome arrives later in
    // onEvent, which is why this popup is passed along as the listener.
    const ItemResult result = shop::catalogue().buy(entry_.get(), this, owner_->isOnSale(*entry_));
    if (result == ITEM_RESULT_OK) {
        onBuySuccess();
    } else if (result != ITEM_RESULT_PENDING) {
        tell(getRefusalMessageKey(result), kRefused);
    }
}

void ShopPopupLayer::onBuySuccess() {
    // Nothing came, so nothing is new in the bag, counted or saved.
    if (!shop::hasItems(*entry_)) {
        tell("MessageBuyOk", kBoughtForCounter);
        playSound(soundKey::system_shop);
        return;
    }
    trackPurchase(*entry_, Seller::ShopPage);
    const int id = shop::getFirstItemID(*entry_);
    // The order of these tests matters. A hatch entry that holds a skin has to end as
    // kBoughtHatch, or the skin message would reveal it and close would refresh the list.
    if (isHatchShopID(entry_->getShopID())) {
        owner_->makeHatch(*entry_);
        tell("MessageBuyOk_Hatch", kBoughtHatch);
    } else if (std::ranges::any_of(entry_->getItemIDs(), shop::isSkin)) {
        tell("MessageBuyOk_Skin", kBoughtSkin);
    } else if (id >= ITEM_CANDY_PACK_BASE) {
        tell("MessageBuyCandySuccess", kBoughtForCounter);
    } else {
        playWithUpgrade(id);
        // A repair pack raises a counter and is not marked as new in the bag, so it gets the
        // ending for which close calls no makeNewAtInven.
        tell("MessageBuyOk", isRepairPack(id) ? kBoughtForCounter : kBoughtItem);
    }
    shop::saveGoodsAndPrice();
    playSound(soundKey::system_shop);
}

void ShopPopupLayer::tell(const char* messageKey, Ending ending) {
    GameManager::get()->showAlert(systemMessage(messageKey), ending, this);
}

// When the service cannot be reached the popup stays open, for another try.
void ShopPopupLayer::onEvent(const Event& event) {
    // What intParam[0] means depends on the event: the kind of request for the coin events, the
    // Ending for E_EVENT_CONFIRM_OK. Use isPayment in the coin cases only.
    const bool isPayment = event.intParam[0] == COIN_REQUEST_SPEND;
    switch (event.type) {
        case E_EVENT_COIN_SUCCESS:
            if (isPayment) onBuySuccess();
            break;
        case E_EVENT_COIN_FAILED:
            if (isPayment) GameManager::get()->showAlert(systemMessage("MessageServer_UseCoinFailed"));
            break;
        case E_EVENT_COIN_NOT_ENOUGH:
            if (isPayment) tell("MessageBuyFailedCoin", kRefused);
            break;
        case E_EVENT_EVENTSKIN_WON: onBuySuccess(); break;
        case E_EVENT_EVENTSKIN_FAILED:
            GameManager::get()->showAlert(systemMessage("MessageServer_EventSkinCheck_Failed"));
            break;
        case E_EVENT_EVENTSKIN_NOT_WON: tell("MessageServer_EventSkinCheck_DoNotWin", kRefused); break;
        case E_EVENT_CONFIRM_OK: close(static_cast<Ending>(event.intParam[0])); break;
        default: break;
    }
}

void ShopPopupLayer::close(Ending ending) {
    // A refusal changed neither goods nor counters, so there is nothing to refresh.
    if (ending != kRefused) {
        owner_->updateCandyCount();
        owner_->updateRepairCount();
        if (entry_->getBuyType() == BUY_TYPE_COIN) owner_->updateCoinCount();
        // An "owned" mark would give away what the egg holds.
        if (ending != kBoughtHatch) owner_->updateShopList();
    }
    removeFromParent();
    // In the tutorial the next step replaces all that follows: no mark on the bag, no skin request
    // and no hatch layer.
    if (continueTutorial()) return;

    // kBoughtSkin (21) passes two of these tests, so a skin is both marked as new and requested.
    // kBoughtForCounter (27) passes none.
    if (ending == kBoughtItem || ending == kBoughtSkin) owner_->makeNewAtInven();
    if (ending == kBoughtSkin) owner_->requestSkinData(*entry_, SkinDownload::AfterPurchase);
    if (ending == kBoughtHatch) owner_->showHatchLayer(*entry_);
}

// Closing the popup this way moves the tutorial on to the bag as well, even when nothing was
// bought.
bool ShopPopupLayer::removeLayer() {
    ConfirmLayer::removeLayer();
    continueTutorial();
    return true;
}

bool ShopPopupLayer::continueTutorial() {
    if (!isShopTutorialRunning()) return false;
    showTutorialStep(*owner_, ShopTutorialStep::OpenBag);
    owner_->getTopMenuLayer()->enableBagButton();
    return true;
}

}  // namespace nubbo
