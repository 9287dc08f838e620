/*
 * Sells a few shop entries in a popup. A row's index ties its button to its place in entries_: a
 * tap asks for confirmation, the answer carries the index back, and buy starts the purchase. It
 * either succeeds at once or stays pending until a coin event reports the outcome, with
 * pendingEntry_ holding the entry meanwhile. Both ways end in onBuySuccess, which saves, refreshes
 * the counts and tracks the sale.
 */
#include "Play/UI/Popups/MiniShopLayer.h"

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Architect/CCScrollLayerButton.h"
#include "Core/Format.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Items/ZoShop.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Network/ZoNetworkManager.h"
#include "Shop/Purchases.h"
#include "Shop/ShopData.h"

namespace nubbo {
namespace {

constexpr char kCountFont[] = "Font/UI_Score_number.fnt";
constexpr int kBuyQuestion = 16;
/// Ids up to this one are asked about as repair kits, the others as candies.
constexpr int kLastRepairOfferID = 500;

void tell(const char* messageKey) {
    GameManager::get()->showAlert(systemMessage(messageKey));
}

}  // namespace

void MiniShopLayer::Initialize(bool dim, MyMenuLayer* owner, EventListener* listener) {
    attachTo(nullptr, dim);
    owner_ = owner;
    addListener(listener);

    addSprite("Popup_minishop.png", {480, 319});
    addSprite("Minishop_title.png", {480, 582});
    addSprite("Candy_count_01.png", {311, 508});
    candyLabel_ = addBitmapText("", kCountFont, {331, 509});
    addSprite("Coin_count.png", {545, 508});
    coinLabel_ = addBitmapText("", kCountFont, {569, 509});
    addSprite("Repair_count.png", {715, 508});
    repairLabel_ = addBitmapText("", kCountFont, {735, 509});
    addSprite("Minishop_balloon.png", {436, 420});
    addSprite("Minishop_nubbo.png", {697, 405});
    addText(systemMessage("MessageMiniShopDescription"), {421, 420}, {.size = 24, .box = {346, 74}});
    addButton({"X.png", "X_push.png"}, {796, 583}, [this] { close(); });

    for (const Ref<ZoItemShop>& entry : ZoDataManager::get()->getShop()->getMiniShopItems()) {
        // addRow and askToBuy read the first item id without checking, so an entry without ids
        // must not become a row.
        if (entry && !entry->getItemIDs().empty()) addRow(entry);
    }
}

void MiniShopLayer::addRow(const Ref<ZoItemShop>& entry) {
    // Taken before the entry is added, this is the entry's own place in entries_. Skipped entries
    // leave no gap in the list.
    const int index = static_cast<int>(entries_.size());
    entries_.push_back(entry);
    CCScrollLayerButton* row = rows_.emplace_back(addChild(CCScrollLayerButton::buttonWithFrameName(
        {"Minishop_list.png", "Minishop_list_push.png"}, [this, index](CCScrollLayerButton*) { askToBuy(index); })));
    // Rows hang 142 apart: the first at 292, the second at 150, the third at 8.
    row->setScaledPositionInPixels({480, 292.0f - 142.0f * static_cast<float>(index)});

    ScaledSprite* icon = inside(row).addSprite(entry->getShopIconFile(), {71, 71});
    // Ids from the skin base upwards get no number on their icon.
    if (entry->getItemIDs().front() < ITEM_SKIN_BASE) {
        inside(icon).addBitmapText(std::to_string(entry->getCount()), "Font/UI_item_store.fnt", {93, 25});
    }
    inside(row).addText(entry->getName(), {228, 72}, {.size = 34, .box = {154, 96}, .align = TextAlign::Left});
    // Anchored at its right edge, so prices of different lengths end in one column.
    inside(row)
        .addBitmapText(getPriceText(*entry, false), "Font/UI_Shop_price_small.fnt", {564, 62})
        ->setAnchor({1, 0.5f});
}

void MiniShopLayer::updateLabels() {
    updateCandyLabel();
    updateCoinLabel();
    updateRepairLabel();
}

void MiniShopLayer::updateCandyLabel() {
    candyLabel_->setText(format("%08d", progress().getTotalCandyCount()));
}

void MiniShopLayer::updateCoinLabel() {
    // The layer passes itself along, and when a balance event arrives, onEvent comes back here to
    // show the new figure.
    coinLabel_->setText(format("%05d", inventory().getTotalCoinCount(this)));
}

void MiniShopLayer::updateRepairLabel() {
    repairLabel_->setText(format("%03d", inventory().getRepairCount()));
}

void MiniShopLayer::setMenuEnabled(bool enabled) {
    setButtonsEnabled(enabled);
    // The rows are kept apart from the popup's plain buttons, so both groups have to be switched.
    for (CCScrollLayerButton* row : rows_) row->setIsTouchEnable(enabled);
}

void MiniShopLayer::close() {
    owner_->setMenuEnabled(true);
    Event closed(this, E_EVENT_CONFIRM_OK);
    closed.intParam[0] = kClosedEventTag;
    // Sent before the layer is removed, since the event names it as the sender and the listener
    // should still find it in place.
    sendEvent(closed);
    removeFromParent();
    playSound(soundKey::system_cancel);
}

void MiniShopLayer::askToBuy(int row) {
    const ZoItemShop& entry = *entries_[row];
    // The first item id picks the wording: 500 still asks about repair kits, 501 about candies.
    const bool kits = entry.getItemIDs().front() <= kLastRepairOfferID;
    const std::string question =
        systemMessage(kits ? "MessageBuy_RepairConfirm" : "MessageBuy_CoinConfirm", entry.getCount(), entry.getCount());
    // The row goes along with the question and returns as intParam[1] when the player agrees.
    GameManager::get()->showOkCancelAlert(question, kBuyQuestion, this, row);
    playSound(soundKey::system_ok);
}

void MiniShopLayer::buy(const Ref<ZoItemShop>& entry) {
    // Set before the purchase starts, because onBuySuccess takes the entry from here, both on
    // immediate success and after a later event.
    pendingEntry_ = entry;
    // Buying registers this listener anew, behind the shop's own, so that the goods are there when it hears of them.
    ZoNetworkManager::get()->removeListener(this);
    const ItemResult result = ZoDataManager::get()->getShop()->buy(entry.get(), this, false);
    if (result == ITEM_RESULT_OK) {
        onBuySuccess();
    } else if (result != ITEM_RESULT_PENDING) {
        tell(getRefusalMessageKey(result));
    }
}

void MiniShopLayer::onEvent(const Event& event) {
    const auto request = event.intParam[0];
    if (event.type == E_EVENT_CONFIRM_OK && request == kBuyQuestion) return buy(entries_[event.intParam[1]]);
    if (event.type == E_EVENT_COIN_SUCCESS && request == COIN_REQUEST_BALANCE) return updateCoinLabel();
    // What is left concerns spending coins, and counts only while an entry is pending. A success
    // empties pendingEntry_, so a repeated answer would be ignored.
    if (request != COIN_REQUEST_SPEND || !pendingEntry_) return;

    if (event.type == E_EVENT_COIN_SUCCESS) onBuySuccess();
    if (event.type == E_EVENT_COIN_FAILED) tell("MessageServer_UseCoinFailed");
    if (event.type == E_EVENT_COIN_NOT_ENOUGH) tell("MessageBuyFailedCoin");
}

void MiniShopLayer::onBuySuccess() {
    // Saving comes before the message, so the player is told of the purchase only after the save
    // call.
    shop::saveGoodsAndPrice();

    tell("MessageBuyOk");
    updateLabels();
    // The exchange empties pendingEntry_, while the temporary reference keeps the entry alive
    // until trackPurchase returns.
    trackPurchase(*std::exchange(pendingEntry_, nullptr), Seller::MiniShop);
    playSound(soundKey::system_shop);
}

}  // namespace nubbo
