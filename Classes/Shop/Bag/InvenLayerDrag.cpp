// Dragging an item from one place to another.
#include <utility>

#include "Shop/Bag/InvenLayer.h"
#include "Shop/Bag/InvenListLayer.h"
#include "Shop/Bag/InvenSlotLayer.h"
#include "Shop/ShopData.h"
#include "Shop/ShopScene.h"
#include "Shop/ShopWidgets.h"

namespace nubbo {
namespace {

constexpr float kHoldToDragSeconds = 0.05f;
constexpr float kHoldToFlipSeconds = 0.5f;
constexpr float kLongestPressMove = 10;  // design pixels

constexpr std::uint8_t kCopyOpacity = 100;
constexpr Color kRefusedColor{255, 0, 0};

/// Hidden until the finger moves.
Ref<ScaledSprite> getCopySpriteOfItem(const ZoItemReference& item, int count) {
    const auto copy = ScaledSprite::NormalSpriteWithSpriteFrameName(item.getInvenIconFile());
    copy->setOpacity(kCopyOpacity);
    copy->setVisible(false);
    addCountLabel(copy.get(), count);
    return copy;
}

// Tells at which side edge the point lies: with the area's edges at 70, 890 and 326, the point
// (60, 200) gives -1, (900, 200) gives 1, and (60, 326) gives 0 because it is too high.
int getFlipDirection(Vec2 design) {
    const Rect& area = InvenListLayer::kSwipeArea;
    if (design.y >= area.top()) return 0;
    return design.x < area.left() ? -1 : design.x > area.right() ? 1 : 0;
}

}  // namespace

bool InvenLayer::onTouchBegan(const Touch& touch) {
    hideInvenPopupLayer();
    // One finger at a time carries an item.
    if (dragState_ != DragState::Idle) return false;

    std::optional<ItemPlace> pressed = listLayer_->pressItemAt(touch.location);
    if (!pressed) pressed = slotLayer_->pressItemAt(touch.location);
    // An empty place or a stack without a definition cannot be carried, so no drag state is set
    // for it.
    const ZoItemReference* item = pressed ? shop::findDefinition(pressed->getStack()) : nullptr;
    if (!item) return false;

    dragState_ = DragState::Pressed;
    dragStart_ = touch;
    dragSource_ = *pressed;
    dragCopy_ = addChild(getCopySpriteOfItem(*item, pressed->getStack()->getCount()));
    // Until this fires the press may still turn into a swipe; afterwards a move only drags.
    scheduleOnce(&InvenLayer::setDragOnSelector, kHoldToDragSeconds);
    return true;
}

void InvenLayer::onTouchMoved(const Touch& touch) {
    removeIconPushSprites();
    if (dragState_ == DragState::Dragging) {
        dragTo(touch.location);
    } else if (dragState_ == DragState::Swiping) {
        listLayer_->onTouchMoved(touch);
    } else if (dragState_ == DragState::Pressed &&
               (touch.location - dragStart_.location).length() > kLongestPressMove * posScale()) {
        // endDrag() sets the state to idle, so the new state must be set after it. The grid
        // ignored this finger while an item was held, so the swipe is handed over from the first
        // touch: if that was at x 300 and the finger is now at 285, the grid moves 15 pixels left
        // at once.
        endDrag();
        dragState_ = DragState::Swiping;
        listLayer_->beginSwipe(dragStart_);
        listLayer_->onTouchMoved(touch);
    }
}

void InvenLayer::dragTo(Vec2 point) {
    dragCopy_->setVisible(true);
    dragCopy_->setPosition(point);
    // Red tells the player that letting go here would move nothing.
    dragCopy_->setColor(findDropPlace(point) ? kWhite : kRefusedColor);

    const int direction = getFlipDirection(windowToDesign(point));
    // Only a change of direction touches the timer. Going from 0 to 1 starts it, further moves at
    // the same edge leave it running, and going back to 0 cancels it. Restarting it on every move
    // would keep a trembling finger from ever turning the page.
    if (std::exchange(flipDirection_, direction) == direction) return;
    unschedule(&InvenLayer::setChangePageSelector);
    if (direction != 0) scheduleOnce(&InvenLayer::setChangePageSelector, kHoldToFlipSeconds);
}

void InvenLayer::setChangePageSelector() {
    // Clearing the direction lets the next move at the edge count as a change and start the timer
    // again. A finger that stays quite still turns one page.
    listLayer_->changeInvenPage(listLayer_->getCurrentPage() + std::exchange(flipDirection_, 0));
}

// The item's own button hears of this touch afterwards. If the finger has hardly moved it reports a tap, however long
// the press was, and by then the item is no longer held.
void InvenLayer::onTouchEnded(const Touch& touch) {
    if (dragState_ == DragState::Swiping) listLayer_->onTouchEnded(touch);
    // The target has to be found before endDrag() resets the state. dragSource_ survives that
    // call, so the drop can still use it.
    const auto target = dragState_ == DragState::Dragging ? findDropPlace(touch.location) : std::nullopt;
    endDrag();
    // Another finger may have opened a question about an item, which must still be there when it is answered.
    if (target && !owner_->isDialogOpen()) dropItem(dragSource_, *target);
}

void InvenLayer::onTouchCancelled(const Touch& touch) {
    if (dragState_ == DragState::Swiping) listLayer_->onTouchCancelled(touch);
    endDrag();
}

std::optional<ItemPlace> InvenLayer::findDropPlace(Vec2 point) const {
    const std::optional<ItemPlace> cell = listLayer_->findDropPlace(dragSource_, point);
    // The slots are asked whenever the grid has no fitting cell at the point, be it outside the
    // cells or over a stack that may not swap.
    return cell ? cell : slotLayer_->findDropPlace(dragSource_, point);
}

void InvenLayer::dropItem(ItemPlace source, ItemPlace target) {
    if (target.area != INVEN_AREA_INVEN) {
        equip(source, target);
        return;
    }
    // Swapping puts the cell's skin on the hero, so its data must be there first. An empty cell
    // just takes the worn skin off and needs no check.
    const bool swapsWornSkin = source == kWornSkinPlace && target.getStack();
    if (swapsWornSkin && !owner_->ensureSkinData(target.getItemID())) return;
    if (source.moveTo(target)) refresh();
}

void InvenLayer::removeIconPushSprites() {
    listLayer_->removeIconPushSprite();
    slotLayer_->removeIconPushSprite();
}

// Works from any state, even idle, so every way a touch can end may call it. Both timers must go,
// or they would fire with no item held.
void InvenLayer::endDrag() {
    removeIconPushSprites();
    unschedule(&InvenLayer::setDragOnSelector);
    unschedule(&InvenLayer::setChangePageSelector);
    flipDirection_ = 0;
    if (dragCopy_) dragCopy_->removeFromParent();
    dragState_ = DragState::Idle;
}

}  // namespace nubbo
