/*
 * Joins the equip slots and the grid into one page and carries out what both ask for: equipping,
 * destroying, the item popup and the tutorial's pointer. Changes go to the shared inventory first,
 * and refresh() then rebuilds both halves from it. Item places, not items, are passed around, so a
 * place must be read before its stack moves.
 */
#include "Shop/Bag/InvenLayer.h"

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Shop/Bag/InvenListLayer.h"
#include "Shop/Bag/InvenPopupLayer.h"
#include "Shop/Bag/InvenSlotLayer.h"
#include "Shop/ShopData.h"
#include "Shop/ShopScene.h"

namespace nubbo {
namespace {

// Ahead of the grid and of the items' buttons.
constexpr int kTouchPriority = 0;
constexpr int kGridZ = -1;
constexpr int kItemPopupZ = 10;

}  // namespace

InvenLayer::InvenLayer(ShopScene* owner) : owner_(owner) {
    // The tutorial's item has to exist before the halves are built, because the grid makes its
    // buttons from the inventory in its constructor.
    if (isShopTutorialRunning()) shop::inventory().makeTutorialItem();

    slotLayer_ = addChild(make<InvenSlotLayer>(this));
    listLayer_ = addChild(make<InvenListLayer>(this), kGridZ);
    addButton({"Chapter_scroll_left.png", "Chapter_scroll_left_push.png"}, {51, 245}, [this] { turnPage(-1); });
    addButton({"Chapter_scroll_right.png", "Chapter_scroll_right_push.png"}, {909, 245}, [this] { turnPage(1); });
    enableTargetedTouches(kTouchPriority, Swallow::No);
}

void InvenLayer::onTransitionFinished() {
    Analytics::trackPageview("inven_pageview");
    if (isShopTutorialRunning()) guideTo({INVEN_AREA_EQUIP, 0}, ShopTutorialStep::TapSlot);
}

void InvenLayer::guideTo(ItemPlace place, ShopTutorialStep step) {
    CCScrollLayerButton* button = slotLayer_->findItemButton(place);
    if (!button) button = listLayer_->findItemButton(place);
    if (!button) return endTutorial(*owner_);
    showTutorialStep(*owner_, step);
    button->setIsTouchEnable(true);
}

void InvenLayer::refresh() {
    slotLayer_->updateSlot();
    listLayer_->updateInvenPage();
}

void InvenLayer::turnPage(int direction) {
    listLayer_->changeInvenPage(listLayer_->getCurrentPage() + direction);
    playSound(soundKey::system_ok);
}

bool InvenLayer::equip(ItemPlace source, ItemPlace target) {
    // A worn skin dropped on its own place is no change, so it needs no data check.
    const bool putsSkinOn = target == kWornSkinPlace && source != target;
    if (putsSkinOn && !owner_->ensureSkinData(source.getItemID())) return false;
    // A refused move returns before the sound and the refresh, and the caller gets false.
    if (!source.moveTo(target)) return false;
    playSound(soundKey::system_equip);
    refresh();
    return true;
}

void InvenLayer::askToDestroy(ItemPlace place) {
    // The place travels with the question, and onEvent() reads it back as area and index. Whatever
    // lies there when the player confirms is destroyed, so stacks must not move while the question
    // is open.
    GameManager::get()->showOkCancelAlert(systemMessage("MessageInvenDestroy"), place.area, this, place.index);
}

void InvenLayer::onEvent(const Event& event) {
    if (event.type != E_EVENT_CONFIRM_OK) return;
    shop::inventory().destroyItem(static_cast<InvenArea>(event.intParam[0]), static_cast<int>(event.intParam[1]));
    refresh();
}

void InvenLayer::showInvenPopupLayer(ItemPlace place, Vec2 design) {
    // After a tap, the touch's end has already set the drag state to idle, so the popup may open.
    if (isHoldingItem() || !place.getStack() || owner_->isDialogOpen()) return;
    hideInvenPopupLayer();
    const auto popup = make<InvenPopupLayer>();
    popup->Initialize(this, place, design);
    popup_ = GameManager::get()->showPopup(owner_, popup, kItemPopupZ);
}

void InvenLayer::hideInvenPopupLayer() {
    // The weak reference is empty once the popup has gone, which makes repeated calls harmless.
    if (popup_) popup_->removeFromParent();
}

void InvenLayer::setMenuEnabled(bool enabled) {
    setTouchEnabled(enabled);
    setButtonsEnabled(enabled);
    listLayer_->setMenuEnabled(enabled);
    slotLayer_->setMenuEnabled(enabled);
}

}  // namespace nubbo
