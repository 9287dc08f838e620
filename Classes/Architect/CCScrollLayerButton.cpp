/*
 * Turns touches into taps and press notices for a button that listens by itself while it is on
 * stage. A touch marks the button as pressed, a long move clears that mark, and the release
 * reports a tap if the mark is still set. The highlight is separate from the mark, and stays until
 * the touch ends or is cancelled.
 */
#include "Architect/CCScrollLayerButton.h"

#include <utility>

#include "Scene/Director.h"

namespace nubbo {
namespace {

// After the list, which must see every touch.
constexpr int kTouchPriority = 10;
constexpr float kLongestTapMove = 10;  // design pixels

}  // namespace

Ref<CCScrollLayerButton> CCScrollLayerButton::buttonWithFrameName(const ButtonFrames& frames, TapCallback tapSelector,
                                                                  PressCallback pressCallback) {
    auto button = make<CCScrollLayerButton>();
    button->initWithFrameName(frames, std::move(tapSelector), std::move(pressCallback));
    // The scale is set here and not in initWithFrameName, so a button made without this factory
    // needs its own.
    button->setScale(nodeScale());
    return button;
}

void CCScrollLayerButton::initWithFrameName(const ButtonFrames& frames, TapCallback tapSelector,
                                            PressCallback pressCallback) {
    initFromNormalImage(frames, {});
    tapSelector_ = std::move(tapSelector);
    pressCallback_ = std::move(pressCallback);
}

void CCScrollLayerButton::onWillEnter() {
    Director::get().getInput().addTargeted(this, kTouchPriority, Swallow::No);
}

void CCScrollLayerButton::onWillExit() {
    Director::get().getInput().remove(this);
}

bool CCScrollLayerButton::onTouchBegan(const Touch& touch) {
    if (!isTouchEnable_ || !containsWindowPoint(touch.location)) return false;

    if (touchArea_ && !touchArea_->contains(touch.location)) return false;
    setSelected(true);
    isPressed_ = true;
    touchBeganLocation_ = touch.location;
    if (pressCallback_) pressCallback_(this, true);
    return true;
}

void CCScrollLayerButton::onTouchMoved(const Touch& touch) {
    // The distance is measured from where the touch began, and coming back does not make it a tap
    // again.
    if ((touch.location - touchBeganLocation_).length() > kLongestTapMove * posScale()) isPressed_ = false;
}

void CCScrollLayerButton::onTouchEnded(const Touch&) {
    const bool tapped = std::exchange(isPressed_, false);
    // A button disabled during the touch calls neither callback, but still loses its highlight.
    // Otherwise the tap is reported before the release.
    if (isTouchEnable_) {
        if (tapped && tapSelector_) tapSelector_(this);
        if (pressCallback_) pressCallback_(this, false);
    }
    setSelected(false);
}

void CCScrollLayerButton::onTouchCancelled(const Touch& touch) {
    // Clearing the mark first lets onTouchEnded report the release without a tap.
    isPressed_ = false;
    onTouchEnded(touch);
}

}  // namespace nubbo
