/*
 * Lays all pages side by side in one node and shows a page by moving the whole grid. Drags shift
 * the grid directly, and letting go ends in changeInvenPage(), which slides it to rest on a page.
 * One finger at a time owns the swipe, whether it began here or was handed over by the owner, and
 * touches with another id are ignored.
 */
#include "Shop/Bag/InvenListLayer.h"

#include <algorithm>
#include <cmath>

#include "Architect/PixelActions.h"
#include "Shop/Bag/InvenLayer.h"
#include "Shop/ShopData.h"

namespace nubbo {
namespace {

// After the page, which decides first whether a touch picks up an item.
constexpr int kTouchPriority = 1;

constexpr int kColumns = 6;
constexpr float kCellSize = 125;
constexpr Vec2 kFirstCell{167, 308};
constexpr Rect kCellArea = Rect::fromEdges(105, 120.5f, 854.5f, 367);

constexpr float kShortestSwipe = 10;  // design pixels
constexpr float kSlideSpeed = 3000;   // design pixels a second

Vec2 getPageOffset(int page) {
    return {kDesignSize.width * static_cast<float>(page), 0};
}

/// The grid's own x while that page shows.
float getRestingX(int page) {
    return -getPageOffset(page).x * posScale();
}

// Index 20, with twelve cells a page, is cell 8 of page 1: column 2, row 1, so x is 167 + 250 =
// 417 plus one page width, and y is 308 - 125 = 183.
Vec2 getInvenItemPosition(int index) {
    const int cell = index % PAGE_SLOT_COUNT;
    const Vec2 steps{static_cast<float>(cell % kColumns), -static_cast<float>(cell / kColumns)};
    return kFirstCell + steps * kCellSize + getPageOffset(index / PAGE_SLOT_COUNT);
}

/// A swap sends the cell's stack to where the dragged one came from, so it has to be fit for that place.
bool maySwap(ItemPlace source, const ZoItemInventory& resident) {
    const int id = resident.getItemID();
    if (source.area == INVEN_AREA_SKIN) return shop::isSkin(id);
    if (source.area == INVEN_AREA_INVEN || id == source.getItemID()) return true;
    // What goes back to an equip slot must be no skin and must fit the slot's smaller stack limit.
    // A stack of the same item has already passed above, whatever its count.
    return id <= ITEM_SKIN_BASE && resident.getCount() <= STACK_LIMIT_EQUIP;
}

}  // namespace

InvenListLayer::InvenListLayer(InvenLayer* owner)
    : ItemShelf(owner), pageCount_(std::max(shop::inventory().getInventoryPageCount(), 1)) {
    for (int page = 0; page < pageCount_; ++page) {
        addSprite("Inven_inventory.png", Vec2{480, 245} + getPageOffset(page), -1);
    }
    updateInvenPage();
    enableTargetedTouches(kTouchPriority, Swallow::No);
}

void InvenListLayer::updateInvenPage() {
    removeItemButtons();
    for (int index = 0; index < shop::inventory().getInventorySlotCount(); ++index) {
        addItemButton({INVEN_AREA_INVEN, index}, getInvenItemPosition(index), 0);
    }
}

void InvenListLayer::changeInvenPage(int page) {
    // Callers may pass a page off either end, such as -1 from the first page.
    currentPage_ = std::clamp(page, 0, pageCount_ - 1);
    owner_->hideInvenPopupLayer();
    stopAllActions();
    const float x = getRestingX(currentPage_);
    // The time follows the distance, so the speed stays the same: 1500 design pixels take half a
    // second. A grid already in place gets no action.
    const float seconds = std::abs(getX() - x) / (kSlideSpeed * posScale());
    if (seconds > 0) run(CCMoveToInPixels::actionWithDuration(seconds, {x, getY()}));
}

int InvenListLayer::getIndexFromPoint(Vec2 point) const {
    const Vec2 design = windowToDesign(point);
    if (!kCellArea.contains(design)) return -1;
    // A shared edge belongs to the left cell, and to the lower.
    const int column = static_cast<int>(std::ceil((design.x - kFirstCell.x) / kCellSize - 0.5f));
    const int row = design.y > kFirstCell.y - kCellSize / 2 ? 0 : 1;
    return currentPage_ * PAGE_SLOT_COUNT + row * kColumns + column;
}

std::optional<ItemPlace> InvenListLayer::findDropPlace(ItemPlace source, Vec2 point) const {
    const ItemPlace cell{INVEN_AREA_INVEN, getIndexFromPoint(point)};
    // The index is tested first, so no stack is looked up for -1.
    if (cell.index < 0 || (cell.getStack() && !maySwap(source, *cell.getStack()))) return std::nullopt;
    return cell;
}

void InvenListLayer::setMenuEnabled(bool enabled) {
    ItemShelf::setMenuEnabled(enabled);
    setTouchEnabled(enabled);
}

void InvenListLayer::beginSwipe(const Touch& touch) {
    if (swipe_) return;
    stopAllActions();
    swipe_ = Swipe{touch.id, touch.location.x, touch.location.x};
}

bool InvenListLayer::onTouchBegan(const Touch& touch) {
    if (!owner_->isHoldingItem() && kSwipeArea.contains(windowToDesign(touch.location))) beginSwipe(touch);
    return isSwiping(touch);
}

void InvenListLayer::onTouchMoved(const Touch& touch) {
    if (!isSwiping(touch)) return;
    // Resting positions are zero or negative, so the last page gives the lower bound and page 0
    // the upper.
    setX(std::clamp(getX() + touch.location.x - swipe_->lastX, getRestingX(pageCount_ - 1), 0.0f));
    swipe_->lastX = touch.location.x;
}

void InvenListLayer::onTouchEnded(const Touch& touch) {
    if (!isSwiping(touch)) return;
    const float dx = touch.location.x - swipe_->startX;
    swipe_.reset();

    // Both values are negative, so this counts pages from the left. At 1.3, a swipe to the left
    // goes on to floor(1.3) + 1 = 2, and one to the right goes back to ceil(1.3) - 1 = 1.
    const float pagesPassed = getX() / getRestingX(1);
    if (std::abs(dx) < kShortestSwipe * posScale()) {
        changeInvenPage(currentPage_);
    } else {
        changeInvenPage(static_cast<int>(dx < 0 ? std::floor(pagesPassed) + 1 : std::ceil(pagesPassed) - 1));
    }
}

void InvenListLayer::onTouchCancelled(const Touch& touch) {
    if (isSwiping(touch)) onTouchesLost();
}

void InvenListLayer::onTouchesLost() {
    if (!swipe_) return;
    swipe_.reset();
    // A swipe that is broken off slides back to the page it started from.
    changeInvenPage(currentPage_);
}

}  // namespace nubbo
