/*
 * Fills the bubble that opens beside a tapped item and carries out the choice made in it.
 * Initialize has to run first, since it stores the owner and the place that the action methods
 * read, and it picks the first button's action by the area of that place. A tap removes the bubble
 * and then runs the chosen method, which works on the inventory through the owner or directly.
 * While the shop tutorial runs, equip and unequip also move it on or end it.
 */
#include "Shop/Bag/InvenPopupLayer.h"

#include <cmath>

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Shop/Bag/InvenLayer.h"
#include "Shop/ShopData.h"

namespace nubbo {
namespace {

// For a bubble to the right of its item; one to the left mirrors them.
constexpr Vec2 kBubbleFromItem{147, -8};
constexpr Vec2 kFirstButtonFromBubble{32, 48};
constexpr Vec2 kSecondButtonFromBubble{32, -38};

constexpr Vec2 kCaptionPosition{128, 51};
// Five units below the normal caption, so that the text sinks while the button is held down.
constexpr Vec2 kPressedCaptionPosition{128, 46};
constexpr TextLook kCaptionLook{.size = 27, .box = {124, 40}};

}  // namespace

void InvenPopupLayer::Initialize(InvenLayer* owner, ItemPlace place, Vec2 design) {
    owner_ = owner;
    place_ = place;

    // The remainder maps a cell on a later page of the grid to where it shows on screen: an x of
    // one page width plus 140 becomes 140.
    const Vec2 item{std::fmod(design.x, kDesignSize.width), design.y};
    // An item in the left half opens its bubble to the right, and the other way round. The first
    // equip slot is an exception that opens to the right wherever the centre lies.
    const bool toTheRight = item.x < kDesignCentre.x || place == ItemPlace{INVEN_AREA_EQUIP, 0};
    const auto sided = [toTheRight](Vec2 offset) { return Vec2{toTheRight ? offset.x : -offset.x, offset.y}; };
    // An item at (585, 450) with its bubble to the right puts it at (732, 442) and the first
    // button at (764, 490). To the left, the x values would be 438 and 406.
    const Vec2 bubble = item + sided(kBubbleFromItem);
    addSprite(toTheRight ? "Inven_popup_r.png" : "Inven_popup_l.png", bubble);

    const bool isInGrid = place.area == INVEN_AREA_INVEN;
    addChoice(isInGrid ? "Equip" : "Unequip", bubble + sided(kFirstButtonFromBubble),
              isInGrid ? &InvenPopupLayer::equip : &InvenPopupLayer::unequip);
    ScaledMenu* destroyMenu = addChoice("Destroy", bubble + sided(kSecondButtonFromBubble), &InvenPopupLayer::destroy);

    if (isShopTutorialRunning()) {
        showTutorialStep(*owner->getParentScene(), isInGrid ? ShopTutorialStep::Equip : ShopTutorialStep::Unequip);
        // The tutorial's next step needs the item, so it cannot be thrown away meanwhile.
        destroyMenu->setTouchEnabled(false);
    }
}

// The name is the stem of both pictures and of the message key: "Equip" uses Equip.png,
// Equip_push.png and MessageInvenButtonEquip. A new choice needs all three.
ScaledMenu* InvenPopupLayer::addChoice(const std::string& name, Vec2 at, void (InvenPopupLayer::*act)()) {
    const auto button =
        ScaledMenuItemImage::itemFromNormalImage({name + ".png", name + "_push.png"}, [this, act](MenuItem*) {
            removeFromParent();
            (this->*act)();
        });
    const std::string caption = systemMessage("MessageInvenButton" + name);
    inside(button->getNormalImage()).addText(caption, kCaptionPosition, kCaptionLook);
    inside(button->getSelectedImage()).addText(caption, kPressedCaptionPosition, kCaptionLook);
    return addMenu(button, at);
}

void InvenPopupLayer::equip() {
    if (place_.getItemID() > ITEM_SKIN_BASE) {
        owner_->equip(place_, kWornSkinPlace);
    } else if (!equipUtilItem()) {
        GameManager::get()->showAlert(systemMessage("MessageEquipFailed"));
        playSound(soundKey::system_ok);
    }

    // The tutorial ends here even when no slot took the item, so full slots cannot hold the player
    // in it.
    if (!isShopTutorialRunning()) return;
    endTutorial(*owner_->getParentScene());
    GameManager::get()->showAlert(systemMessage("MessageShopTutorial9"));
}

// Topping up a slot that holds the same item comes before taking an empty one.
bool InvenPopupLayer::equipUtilItem() {
    // With a full stack of the item in slot 0, another item in slot 1 and nothing in slot 2, the
    // first pass finds no match with room and the second takes slot 2. A slot that the owner
    // refuses does not end the search.
    for (const int wanted : {place_.getItemID(), static_cast<int>(ITEM_ID_NONE)}) {
        for (int index = 0; index < shop::inventory().getEquipSlotUnlockSize(); ++index) {
            const ItemPlace slot{INVEN_AREA_EQUIP, index};
            const bool isFull = slot.getStack() && slot.getStack()->getCount() >= STACK_LIMIT_EQUIP;
            if (slot.getItemID() == wanted && !isFull && owner_->equip(place_, slot)) return true;
        }
    }
    return false;
}

void InvenPopupLayer::unequip() {
    const bool done = shop::inventory().unequipItem(place_.area, place_.index) == ITEM_RESULT_OK;
    // Even a failure may have moved a part of the stack.
    owner_->refresh();
    if (!done) GameManager::get()->showAlert(systemMessage("MessageUnEquipFailed"));

    if (!isShopTutorialRunning()) return;
    if (done) {
        owner_->guideTo({INVEN_AREA_INVEN, 0}, ShopTutorialStep::TapCell);
    } else {
        endTutorial(*owner_->getParentScene());
    }
}

void InvenPopupLayer::destroy() {
    owner_->askToDestroy(place_);
    playSound(soundKey::system_ok);
}

}  // namespace nubbo
