/*
 * Builds the bar of counters and buttons at the top of the shop and passes presses on to the
 * scene. The counters do not follow the data by themselves: whoever changes candy, coins or
 * repairs has to call the matching update method.
 */
#include "Shop/TopMenuLayer.h"

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Core/Format.h"
#include "Shop/ShopData.h"
#include "Shop/ShopScene.h"
#include "Shop/ShopTutorial.h"
#include "Shop/ShopWidgets.h"

namespace nubbo {
namespace {

constexpr float kBarY = 573;

}  // namespace

TopMenuLayer::TopMenuLayer(ShopScene* owner) : owner_(owner) {
    candyLabel_ = addCounter("Candy_count_01.png", 144, 74);
    // Shows half the stored total, so 84 reads as 042. The label is not kept, because the number
    // is set just this once.
    addCounter("Star_count.png", 353, 340, format("%03d", shop::progress().getTotalStarCount() / 2));
    // Starts as plain zeros; the constructor does not ask for the balance, which is left to the
    // first updateCoinCount.
    coinLabel_ = addCounter("Coin_count.png", 526, 495, "00000");
    repairLabel_ = addCounter("Repair_count.png", 695, 680);
    updateCandyCount();
    updateRepairCount();

    const auto toggle = ScaledMenuItemToggle::itemWithTarget(
        [this](MenuItem*) { openBag(); },
        {{"Inventory.png", "Inventory_push.png"}, {"Inventory_on.png", "Inventory_push.png"}});
    bagToggle_ = toggle.get();
    bagMenu_ = addMenu(toggle, {813, kBarY});
    addButton({"Back.png", "Back_push.png"}, {906, kBarY}, [this] { goBack(); });
    setBackKeyEnabled(true);
}

ScaledBMLabel* TopMenuLayer::addCounter(const char* plate, float plateX, float labelX, const std::string& text) {
    addSprite(plate, {plateX, kBarY});
    ScaledBMLabel* label = addBitmapText(text, "Font/UI_Score_number.fnt", {labelX, kBarY + 1});
    // Anchored at its left edge, so the digits start at labelX however many there are.
    label->setAnchor({0, 0.5f});
    return label;
}

void TopMenuLayer::updateCandyCount() {
    candyLabel_->setText(format("%08d", shop::progress().getTotalCandyCount()));
}

void TopMenuLayer::updateCoinCount() {
    coinLabel_->setText(format("%05d", shop::inventory().getTotalCoinCount(owner_)));
}

void TopMenuLayer::updateRepairCount() {
    repairLabel_->setText(format("%03d", shop::inventory().getRepairCount()));
}

void TopMenuLayer::showBagOpen(bool open) {
    showToggleOpen(bagToggle_, open);
}

void TopMenuLayer::openBag() {
    // The press may have switched the toggle's picture, so a refused one sets it back to closed.
    if (owner_->isDialogOpen()) return showBagOpen(false);
    Analytics::trackEvent("inven");
    owner_->changePage(SHOP_PAGE_INVEN);
}

void TopMenuLayer::goBack() {
    if (owner_->isDialogOpen()) return;
    owner_->_backScene();
    playSound(soundKey::system_cancel);
}

void TopMenuLayer::onBackKey() {
    // The order decides what the key does: nothing in the tutorial, else it removes a popup, and
    // it leaves the scene only when there was none to remove.
    if (!isShopTutorialRunning() && !GameManager::get()->removeRemovablePopup()) owner_->_backScene();
}

}  // namespace nubbo
