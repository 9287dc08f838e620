/*
 * Lays out the stage buttons of all chapters on one wide layer and moves that layer sideways to
 * show a chapter. A drag shifts the layer directly and keeps its state in drag_; whether the touch
 * ends, is cancelled or gets lost, settleOn clears that state and changeChapterScreen slides to a
 * page and tells the owner. Initialize therefore has to set the owner before the first such
 * change.
 */
#include "Menu/Select/StageLayer.h"

#include <algorithm>
#include <cmath>

#include "Architect/PixelActions.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Graphics/Animation.h"
#include "Menu/Documents.h"
#include "Menu/Select/SelectLayer.h"
#include "Menu/Select/StageButton.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

// In design pixels.
constexpr Vec2 kFirstButton{180, 423};
constexpr Vec2 kButtonStep{120, -123};
constexpr Vec2 kCoinBadgeOffset{-40, 45};
constexpr float kShortestSwipe = 50;
constexpr float kSlideSpeed = 3000;  // a second
/// Forgives what scaling does to a distance that is exact on the canvas.
constexpr float kRounding = 0.01f;

constexpr int kButtonsInRow = 6;
constexpr int kBacklightZ = -1;
constexpr int kCoinBadgeZ = 1;

// Later chapters lie to the right, so the strip moves left to show them: chapter 2 is at minus two
// canvas widths, scaled to the window.
float getPageX(int chapter) {
    return -static_cast<float>(chapter) * kDesignSize.width * posScale();
}

// Gives 0 when there are no chapters, which keeps the lower bound of the clamps from passing the
// upper one.
int getLastPage() {
    return std::max(PlayManager::get()->getChapterCount() - 1, 0);
}

// Six buttons fill a row. Stage 8 of chapter 0 falls in column 2, row 1, at 180 + 240 = 420 and
// 423 - 123 = 300.
Vec2 getStageMenuPosition(int chapter, int stage) {
    const auto column = static_cast<float>(stage % kButtonsInRow);
    const int row = stage / kButtonsInRow;
    return kFirstButton + Vec2{column * kButtonStep.x + static_cast<float>(chapter) * kDesignSize.width,
                               static_cast<float>(row) * kButtonStep.y};
}

}  // namespace

void StageLayer::updateStageLayer() {
    // This runs on each entry, so without clearing, a second set of buttons would pile up on the
    // first.
    removeAllChildren();
    const ZoChapterWrapper& progress = menu::progress();
    for (int chapter = 0; chapter < PlayManager::get()->getChapterCount(); ++chapter) {
        int openHardStages = 0;
        for (const stageObject& stage : PlayManager::get()->getChapterObject(chapter)->stages) {
            const Ref<StageButton> button = StageButton::node(stage, openHardStages);
            if (!button) continue;
            const Vec2 at = getStageMenuPosition(chapter, stage.stageIndex);
            addChild(button)->setScaledPositionInPixels(at);
            // Counted after the button is made, so the first open hard stage gets number 0 and the
            // next one 1. Locked ones use up no number.
            if (stage.tag == STAGE_TAG_HARD && progress.isStageUnLock(chapter, stage.stageIndex)) ++openHardStages;

            if (progress.isDailyBonusAvailable() && progress.getDailyChapterID() == chapter &&
                progress.getDailyStageID() == stage.stageIndex) {
                addAnimation(makeAnimation("Coin_badge_%02d.png", 19, 0.05f), at + kCoinBadgeOffset, kCoinBadgeZ);
                addSprite("Stage_button_backlight.png", at, kBacklightZ);
            }
        }
    }
}

void StageLayer::setStageMenuTouchEnabled(bool enabled) {
    // The children also include the daily bonus's badge and backlight, which the cast passes over.
    for (const Ref<Node>& child : getChildren()) {
        if (auto* button = dynamic_cast<StageButton*>(child.get())) button->setIsTouchEnable(enabled);
    }
}

void StageLayer::setMenuEnabled(bool enabled) {
    setStageMenuTouchEnabled(enabled);
    setTouchEnabled(enabled);
}

void StageLayer::setChapterScreen(int chapter) {
    page_ = chapter;
    setPosition({getPageX(chapter), 0});
}

void StageLayer::changeChapterScreen(int chapter) {
    if (chapter < 0 || chapter > getLastPage()) return;
    page_ = chapter;
    stopAllActions();
    // The time grows with the distance, so the speed is constant: 1500 design pixels take half a
    // second. A strip already in place needs no action, but the owner is still told.
    const float seconds = std::abs(getX() - getPageX(chapter)) / (kSlideSpeed * posScale());
    if (seconds > 0) run(CCMoveToInPixels::actionWithDuration(seconds, {getPageX(chapter), getY()}));
    owner_->onChapterChangeEnd(chapter);
}

void StageLayer::onTouchesBegan(Touches touches) {
    const Touch& touch = touches.front();
    // A second finger cannot take over a running drag, and touches that stem from keys never start
    // one.
    if (drag_ || touch.fromKey) return;
    stopAllActions();
    drag_ = Drag{touch.id, touch.location.x, touch.location.x};
}

void StageLayer::onTouchesMoved(Touches touches) {
    const Touch* touch = findDraggingTouch(touches);
    if (!touch) return;
    // The last finger position advances even while the strip is held at an end, so it follows at
    // once when the finger turns back. Pushing against an end does not count as movement.
    const float x = std::clamp(getX() + touch->location.x - drag_->lastX, getPageX(getLastPage()), 0.0f);
    if (x != getX()) drag_->moved = true;
    drag_->lastX = touch->location.x;
    setX(x);
}

void StageLayer::onTouchesEnded(Touches touches) {
    const Touch* touch = findDraggingTouch(touches);
    if (!touch) return;
    // An unmoved touch settles too, because its start may have stopped a slide halfway.
    settleOn(drag_->moved ? getPageAfterDrag((touch->location.x - drag_->startX) / posScale()) : page_);
}

void StageLayer::onTouchesCancelled(Touches touches) {
    if (findDraggingTouch(touches)) settleOn(page_);
}

void StageLayer::onTouchesLost() {
    if (drag_) settleOn(page_);
}

const Touch* StageLayer::findDraggingTouch(Touches touches) const {
    if (!drag_) return nullptr;
    const auto touch = std::ranges::find(touches, drag_->touchId, &Touch::id);
    return touch == touches.end() ? nullptr : &*touch;
}

/// A short drag snaps back; a longer one goes to the page that the finger has pulled into view.
int StageLayer::getPageAfterDrag(float distance) const {
    if (std::abs(distance) < kShortestSwipe - kRounding) return page_;
    // A finger moving right asks for the earlier page, one moving left for the later. From page 1,
    // a strip dragged to 0.8 pages rounds down to 0, and one dragged to 1.2 rounds up to 2. The
    // small allowance keeps an exact page from tipping over to its neighbour.
    const float scrolled = -getX() / posScale();
    const float page = distance > 0 ? std::floor((scrolled + kRounding) / kDesignSize.width)
                                    : std::ceil((scrolled - kRounding) / kDesignSize.width);
    return static_cast<int>(page);
}

void StageLayer::settleOn(int chapter) {
    drag_.reset();
    changeChapterScreen(std::clamp(chapter, 0, getLastPage()));
}

}  // namespace nubbo
