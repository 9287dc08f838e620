/*
 * Moves a list node up and down by touch, by its own momentum after release, and through a scroll
 * bar. One finger at a time owns the drag, which records its last two moves so that the release
 * can be timed. List and bar mirror each other: whichever is moved sets the other's position
 * directly, so the two updates never call each other. setListSize must come before setScrollBar,
 * because the bar's travel depends on the view height.
 */
#include "Architect/CCScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "App/Logger.h"
#include "Core/Clock.h"

namespace nubbo {
namespace {

constexpr int kTouchPriority = 1;
constexpr int kScrollBarZ = 1;

constexpr float kFlingFriction = 0.9f;  // of the speed is left after each frame
constexpr float kFlingStopSpeed = 3;    // pixels a frame

// A fling's speed is the row height times the finger's speed, over one of these: the first when the finger is timed
// over its last moves, the second when it can only be timed over the whole touch.
constexpr float kMoveSpeedDivisor = 10000;
constexpr float kTouchSpeedDivisor = 200;
constexpr float kShortestTimedTouch = 0.1f;  // seconds

/// Moves a node up or down within limits; false when it ends on one.
bool moveWithin(Node& node, float dy, float lowest, float highest) {
    // The lower limit wins when the limits cross, so a list that fits its view, with a negative
    // highest, stays at 0. Landing exactly on a limit also counts as an end.
    const float y = node.getY() + dy;
    node.setY(std::max(lowest, std::min(y, highest)));
    return y > lowest && y < highest;
}

}  // namespace

CCScrollLayer::CCScrollLayer() : listNode_(addChild(make<Layer>())) {
    enableTargetedTouches(kTouchPriority, Swallow::No);
    scheduleUpdate();
}

// Ten rows of 100 in a view of 600 can scroll by 400; four rows give -200, which turns dragging
// off.
void CCScrollLayer::setListSize(int rows, float itemHeight, float viewHeight) {
    const float listHeight = static_cast<float>(rows) * itemHeight;
    itemHeight_ = itemHeight;
    viewHeight_ = viewHeight;
    maxScroll_ = listHeight - viewHeight;
}

void CCScrollLayer::setScrollBar(std::string_view frame, Vec2 top) {
    removeChildByTag(SCROLL_BAR_TAG);
    scrollBar_ = addSprite(frame, top, kScrollBarZ);
    scrollBar_->setTag(SCROLL_BAR_TAG);
    scrollBarTop_ = scrollBar_->getY();
    // The list may already be scrolled when the bar is replaced, so the new bar is moved to match.
    updateScrollBarByList();
}

bool CCScrollLayer::onTouchBegan(const Touch& touch) {
    if (drag_ && !isDragging(touch)) return false;

    // This comes before the area check, so a touch outside the touch area still halts a fling.
    stopAllActions();
    isFlinging_ = false;
    if (maxScroll_ <= 0 || (touchArea_ && !touchArea_->contains(touch.location))) return false;

    drag_ = Drag{touch.id, isScrollBarAreaTouched(touch.location), {touch.location.y, currentTime()}};
    // The bar jumps to the finger at once, as far as its limits allow, and the list follows.
    if (drag_->isScrollBarDragged) moveScrollBar(touch.location.y - scrollBar_->getY());
    return true;
}

void CCScrollLayer::onTouchMoved(const Touch& touch) {
    if (!isDragging(touch) || maxScroll_ <= 0) return;

    const float dy = touch.location.y - drag_->lastMove.value_or(drag_->began).y;
    if (drag_->isScrollBarDragged) {
        moveScrollBar(dy);
    } else {
        moveList(dy);
    }
    // The older sample must be saved before it is overwritten. It stays empty until the second
    // move, so a touch with fewer moves cannot start a fling.
    drag_->prevMove = drag_->lastMove;
    drag_->lastMove = Sample{touch.location.y, currentTime()};
}

void CCScrollLayer::onTouchEnded(const Touch& touch) {
    if (!isDragging(touch)) return;

    if (maxScroll_ > 0 && !drag_->isScrollBarDragged && drag_->prevMove) {
        scrollV_ = getReleaseSpeed(touch.location.y);
        isFlinging_ = true;
        Logger::log("scrollV", scrollV_);
    }
    drag_.reset();
}

void CCScrollLayer::onTouchCancelled(const Touch& touch) {
    if (isDragging(touch)) drag_.reset();
}

// With rows of 100, a finger that covers 60 pixels in 0.1 seconds has a speed of 600, which gives
// 100 * 600 / 10000 = 6 pixels a frame.
float CCScrollLayer::getReleaseSpeed(float y) const {
    const float dy = y - drag_->prevMove->y;
    const auto sinceMove = static_cast<float>(currentTime() - drag_->prevMove->time);
    Logger::log("timeDiff", sinceMove);
    // Touches arrive in batches, once a frame, so a shorter time says nothing about the finger.
    if (sinceMove > 0) return itemHeight_ * (dy / std::max(sinceMove, kFrameSeconds)) / kMoveSpeedDivisor;

    const auto sinceBegan = static_cast<float>(currentTime() - drag_->began.time);
    Logger::log("timeDiff_NEW", sinceBegan);
    return sinceBegan > kShortestTimedTouch ? itemHeight_ * (dy / sinceBegan) / kTouchSpeedDivisor : 0;
}

void CCScrollLayer::update(float) {
    if (!isFlinging_) return;
    const bool moved = moveList(scrollV_);
    scrollV_ *= kFlingFriction;
    // The speed is tested after the move, so even a slow release moves the list once. A start at 6
    // runs for seven frames, about 31 pixels, unless an end stops it earlier.
    isFlinging_ = moved && std::abs(scrollV_) >= kFlingStopSpeed;
}

bool CCScrollLayer::moveList(float dy) {
    const bool moved = moveWithin(*listNode_, dy, 0, maxScroll_);
    updateScrollBarByList();
    return moved;
}

bool CCScrollLayer::moveScrollBar(float dy) {
    if (!scrollBar_) return false;
    const bool moved = moveWithin(*scrollBar_, dy, scrollBarTop_ - getScrollBarTravel(), scrollBarTop_);
    updateListByScrollBar();
    return moved;
}

float CCScrollLayer::getScrollBarTravel() const {
    return viewHeight_ - scrollBar_->getScaledSize().height;
}

void CCScrollLayer::updateScrollBarByList() {
    if (!scrollBar_ || maxScroll_ <= 0) return;
    // With a scroll of 100 out of 400 and a travel of 500, the bar sits 125 below its top. The cap
    // keeps it within its travel if the list has become shorter than its scroll.
    scrollBar_->setY(scrollBarTop_ - std::min(getScroll() / maxScroll_, 1.0f) * getScrollBarTravel());
}

void CCScrollLayer::updateListByScrollBar() {
    if (!scrollBar_ || maxScroll_ <= 0 || getScrollBarTravel() <= 0) return;
    // The inverse of updateScrollBarByList: 125 below the top, out of 500, scrolls a list with a
    // maximum of 400 to 100.
    listNode_->setY(std::max((scrollBarTop_ - scrollBar_->getY()) / getScrollBarTravel(), 0.0f) * maxScroll_);
}

// Height is not checked, so a touch above or below the bar in the same column grabs it too.
bool CCScrollLayer::isScrollBarAreaTouched(Vec2 point) const {
    return scrollBar_ && std::abs(point.x - scrollBar_->getX()) <= scrollBar_->getScaledSize().width / 2;
}

}  // namespace nubbo
