/*
 * Draws one utility item's slot and runs the item when it is tapped. A tap switches the item on
 * for the hero, uses one from the equip slot and, except for the heal item, starts a countdown
 * that sinks a mask and finally switches the item off. mask_ and inUse_ are made and removed
 * together with that countdown, so inUse_ also tells whether this very slot is running the item.
 */
#include "Play/UI/ItemSlotButton.h"

#include "Architect/Widgets.h"
#include "Play/Hero/HeroContext.h"

namespace nubbo {
namespace {

using hero::inventory;

constexpr float kCountdownStep = 0.1f;
constexpr float kBacklightSeconds = 3;
constexpr float kPulseSeconds = 0.15f;
/// In design pixels.
constexpr Vec2 kCountOffset{24, -20};

bool prolongs(SkinAbility ability, int itemId) {
    switch (ability) {
        case SKIN_ABILITY_LONGER_ITEMS: return true;
        case SKIN_ABILITY_LONGER_HASTE: return itemId == ITEM_HASTE;
        case SKIN_ABILITY_LONGER_DOUBLE: return itemId == ITEM_DOUBLE;
        case SKIN_ABILITY_LONGER_INVISIBLE: return itemId == ITEM_INVISIBLE;
        case SKIN_ABILITY_LONGER_MAGNET: return itemId == ITEM_MAGNET;
        case SKIN_ABILITY_LONGER_CLOUD: return itemId == ITEM_CLOUD;
        default: return false;
    }
}

// The item's tag holds its basic seconds, and the skin's value is added only if its ability covers
// this item. A tag of 10 with a value of 5 gives 15 seconds on a match and 10 otherwise. The
// constructor stores the result, so the button keeps it for life.
float durationOf(const ZoItemReference& item) {
    const bool longer = prolongs(inventory().getEquipSkinSpecialAbilID(), item.getItemID());
    return static_cast<float>(item.getTag()) + (longer ? inventory().getEquipSkinSpecialAbilValue() : 0);
}

}  // namespace

ItemSlotButton::ItemSlotButton(Nubbo& hero, int slot, const ZoItemReference& item, Vec2 centre)
    : hero_(hero), slot_(slot), itemId_(item.getItemID()), centre_(centre), duration_(durationOf(item)) {
    menu_ = on(this).addButton({item.getIngameData()}, centre, [this] { itemMenuSelector(); });
    countLabel_ = on(this).addBitmapText("", "Font/UI_item_ingame.fnt", centre + kCountOffset, 2);
    maskBack_ = on(this).addSprite("UI_ingame_item_using_mask_back.png", centre, 1);
    refreshCount();
}

void ItemSlotButton::setEnabled(bool enabled) {
    menu_->setTouchEnabled(enabled);
}

int ItemSlotButton::getCount() const {
    const ZoItemInventory* stack = inventory().getEquipSlotItem(slot_);
    return stack && stack->getItemID() == itemId_ ? stack->getCount() : -1;
}

bool ItemSlotButton::refreshCount() {
    // Clamping shows a missing stack, counted as -1, as 0; the return value still tells it apart
    // from an empty one.
    countLabel_->setText(std::to_string(std::max(getCount(), 0)));
    return getCount() >= 0;
}

void ItemSlotButton::itemMenuSelector() {
    if (hero_.getLifeState() == LIFE_DEAD || getCount() <= 0) return;
    if (backlight_) {
        hideUtilBackLight();
        hero_.doneWithUtilBalloon(itemId_);
    }
    // Nothing is spent on an item that already runs for free, or from another slot.
    if (hero_.isCashItemOn(itemId_) && !inUse_) return;

    // Tapping the running item again refills its time rather than adding to it: with 4 of 10
    // seconds left, the countdown starts over at 10, not 14.
    unschedule(&ItemSlotButton::itemDurationCheckSelector);
    hero_.setCashItemState(itemId_, true);
    inventory().useEquipSlotUtilItem(slot_);
    refreshCount();
    // Healing has no countdown, so it gets neither mask nor timer.
    if (itemId_ == ITEM_HEAL) return;

    makeItemUsingMask();
    remaining_ = duration_;
    schedule(&ItemSlotButton::itemDurationCheckSelector, kCountdownStep);
}

void ItemSlotButton::itemDurationCheckSelector(float seconds) {
    remaining_ -= seconds;
    // The mask's height is the share of time left: 2.5 of 10 seconds gives 0.25. The tolerance
    // ends the item when only a rounding remainder is left.
    if (remaining_ > kTimeTolerance) return mask_->setScaleY(remaining_ / duration_);
    removeItemUsingMask();
    hero_.setCashItemState(itemId_, false);
}

// The mask stands on the bottom of the slot, and sinks as the time runs out.
void ItemSlotButton::makeItemUsingMask() {
    if (mask_) return mask_->setScaleY(1);
    mask_ = inside(maskBack_).addSprite("UI_ingame_item_using_mask.png", {});
    mask_->setAnchor({0.5f, 0});
    mask_->setX(maskBack_->getContentSize().width / 2);
    inUse_ = on(this).addAnimation("ANIM_INGAME_ITEM_USING", centre_);
}

void ItemSlotButton::removeItemUsingMask() {
    unschedule(&ItemSlotButton::itemDurationCheckSelector);
    maskBack_->removeChild(std::exchange(mask_, nullptr));
    removeChild(std::exchange(inUse_, nullptr));
}

void ItemSlotButton::lightUp() {
    removeChild(backlight_);
    backlight_ = on(this).addSprite("UI_ingame_item_backlight.png", centre_, -1);
    // The two factors cancel out, 1.25 times 0.8 being 1, so the pulse returns to the same size
    // after each round and does not drift.
    backlight_->run(repeatForever(sequence(scaleBy(kPulseSeconds, 1.25f), scaleBy(kPulseSeconds, 0.8f))));
    backlight_->run(sequence(delay(kBacklightSeconds), call([this] { hideUtilBackLight(); })));
}

void ItemSlotButton::hideUtilBackLight() {
    // Stopping the actions ends the endless pulse as well as the pending hide. The sprite itself
    // stays in backlight_ until lightUp or reset removes it.
    backlight_->stopAllActions();
    backlight_->setVisible(false);
}

void ItemSlotButton::reset() {
    removeItemUsingMask();
    removeChild(std::exchange(backlight_, nullptr));
}

}  // namespace nubbo
