/*
 * Shows the worn skin, the play level of each form and the equip slots, and decides where a
 * dragged stack may land. The constructor builds the fixed pictures once, while updateSlot
 * discards the item buttons and the overlay's children and builds them again from the inventory.
 * It therefore has to run after a change before that change shows. The frames made in the
 * constructor also serve findDropPlace as hit areas.
 */
#include "Shop/Bag/InvenSlotLayer.h"

#include "App/SoundManager.h"
#include "Core/Format.h"
#include "Shop/Bag/InvenLayer.h"
#include "Shop/ShopData.h"

namespace nubbo {
namespace {

// kOverlayZ follows as 2, which puts locks, levels and an open pull-down above the item buttons at
// 1.
enum Z { kBackZ = -2, kItemZ = 1, kOverlayZ };

constexpr Vec2 kSkinPosition{104, 449};
constexpr float kFormPictureY = 479;
constexpr float kLevelY = 418;
constexpr float kLevelPitch = 52;

// Slots 0, 1 and 2 stand at x 585, 720 and 855.
Vec2 getSlotPosition(int slot) {
    return {585 + 135 * static_cast<float>(slot), 450};
}

std::string getLevelFrame(int level) {
    return format("Profile_level_%02d.png", level);
}

/// Only part of a large stack is equipped, so what the slot holds cannot take its cell and needs room of its own.
bool hasRoomToSwap(const ZoItemInventory& dragged, const ZoItemInventory* equipped) {
    // A dragged stack within the limit leaves its cell whole, and an empty slot gives nothing
    // back, so the inventory is asked for room only when neither holds.
    return dragged.getCount() <= STACK_LIMIT_EQUIP || !equipped ||
           shop::inventory().isInventoryAffordToItem(equipped->getItemID(), equipped->getCount());
}

}  // namespace

// One row per form. The member pointers let the same code draw and change each of them: the owned
// level bounds the choice, and the play level is the one in use.
struct InvenSlotLayer::Form {
    const char* picture;
    float x;
    int (ZoInventoryWrapper::*getOwnedLevel)() const;
    int (ZoInventoryWrapper::*getPlayLevel)() const;
    void (ZoInventoryWrapper::*setPlayLevel)(int);
};

using Bag = ZoInventoryWrapper;
const InvenSlotLayer::Form InvenSlotLayer::kForms[] = {
    {"Profile_tank.png", 231, &Bag::getTankLevel, &Bag::getTankPlayLevel, &Bag::setTankPlayLevel},
    {"Profile_rocket.png", 344, &Bag::getRocketLevel, &Bag::getRocketPlayLevel, &Bag::setRocketPlayLevel},
    {"Profile_NV.png", 457, &Bag::getVisionLevel, &Bag::getVisionPlayLevel, &Bag::setVisionPlayLevel},
};

InvenSlotLayer::InvenSlotLayer(InvenLayer* owner) : ItemShelf(owner) {
    addSprite("Inven_profile_back.png", {480, 449}, kBackZ);
    skinFrame_ = addSprite("Inven_profile.png", kSkinPosition);
    for (const Form& form : kForms) {
        addSprite(form.picture, {form.x, kFormPictureY});
        // The callback keeps a reference to the row, which stays valid because kForms is static
        // and outlives the layer.
        addButton({"Profile_level.png", "Profile_level_push.png"}, {form.x, kLevelY},
                  [this, &form] { makePullDown(form); });
    }
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        slotFrames_[slot] = addSprite(format("Inven_slot_%d.png", slot + 1), getSlotPosition(slot));
    }
    overlay_ = addChild(make<Node>(), kOverlayZ);
}

void InvenSlotLayer::updateSlot() {
    removeItemButtons();
    overlay_->removeAllChildren();
    for (const Form& form : kForms) {
        on(overlay_).addSprite(getLevelFrame((shop::inventory().*form.getPlayLevel)()), {form.x, kLevelY});
    }
    for (int slot = 0; slot < kEquipSlotCount; ++slot) addSlot(slot);
    addItemButton(kWornSkinPlace, kSkinPosition, kItemZ);
}

void InvenSlotLayer::addSlot(int slot) {
    const Vec2 at = getSlotPosition(slot);
    // With two slots unlocked, slots 0 and 1 pass and slot 2 gets the lock. A locked slot shows no
    // item button.
    if (slot >= shop::inventory().getEquipSlotUnlockSize()) {
        on(overlay_).addSprite("Lock.png", at);
        return;
    }
    if (shop::inventory().isEquipSlotIsNew(slot)) {
        // The animation's sprite removes itself after one run, while the item button goes in
        // beneath it at once.
        on(overlay_).addSprite("", at)->run(sequence(animate("ANIM_SLOT_UNLOCK"), removeSelf()));
        playSound(soundKey::system_unlock);
    }
    addItemButton({INVEN_AREA_EQUIP, slot}, at, kItemZ);
}

// The level in use stays on top of its button, and the others follow in rising order.
void InvenSlotLayer::makePullDown(const Form& form) {
    owner_->hideInvenPopupLayer();
    // Clears the overlay first, so that a pull-down of another form closes before this one opens.
    updateSlot();
    const int owned = (shop::inventory().*form.getOwnedLevel)();
    // With a single level there is nothing to choose, and a number above the maximum is not
    // listed. The tap then only closes what was open.
    if (owned < 2 || owned > kMaxFormLevel) return;

    // With level 2 in use and 3 owned, the list becomes 2, 1, 3, drawn at y 418, 366 and 314.
    std::vector<int> levels{(shop::inventory().*form.getPlayLevel)()};
    for (int level = 1; level <= owned; ++level) {
        if (level != levels.front()) levels.push_back(level);
    }
    const char* list = owned == kMaxFormLevel ? "Profile_level_pulldown.png" : "Profile_level_pulldown_01.png";
    on(overlay_).addSprite(list, {form.x, kLevelY - kLevelPitch});

    Vec2 at{form.x, kLevelY};
    for (const int level : levels) {
        on(overlay_).addSprite(getLevelFrame(level), at);
        on(overlay_).addButton({"Profile_level_touch_back.png", "Profile_level_touch.png"}, at, [this, &form, level] {
            owner_->hideInvenPopupLayer();
            (shop::inventory().*form.setPlayLevel)(level);
            // Comes after the new level is set, since this redraw shows it on the button and
            // closes the list.
            updateSlot();
        });
        at.y -= kLevelPitch;
    }
}

std::optional<ItemPlace> InvenSlotLayer::findDropPlace(ItemPlace source, Vec2 point) const {
    const ZoItemInventory* dragged = source.getStack();
    if (!dragged) return std::nullopt;
    // A skin fits only the skin frame and any other item only an equip slot, so the two kinds
    // never trade places.
    if (dragged->getItemID() > ITEM_SKIN_BASE) {
        return skinFrame_->containsWindowPoint(point) ? std::optional(kWornSkinPlace) : std::nullopt;
    }
    // The smaller number keeps the index within slotFrames_ even if the inventory reports more
    // slots than are drawn.
    const int bought = std::min(shop::inventory().getEquipSlotUnlockSize(), kEquipSlotCount);
    for (int slot = 0; slot < bought; ++slot) {
        const ItemPlace place{INVEN_AREA_EQUIP, slot};
        if (slotFrames_[slot]->containsWindowPoint(point) && hasRoomToSwap(*dragged, place.getStack())) return place;
    }
    return std::nullopt;
}

}  // namespace nubbo
