/*
 * Keeps a node's registration with the input dispatcher in step with its own flags and the stage.
 * Off stage the flags are only remembered; entering registers from them, and leaving withdraws
 * both touches and back key but keeps the flags for the next entry.
 */
#include "Scene/Layer.h"

#include "Scene/Director.h"

namespace engine {
namespace {

InputDispatcher& input() {
    return Director::get().getInput();
}

}  // namespace

Layer::Layer() {
    setContentSize(Director::get().getWindowSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled) return;
    if (enabled) {
        if (isOnStage()) registerForTouches();
    } else {
        input().remove(this);
        onTouchesLost();
    }
}

void Layer::enableTargetedTouches(int priority, Swallow swallow) {
    // setTouchEnabled ignores a flag that is already set, so new settings reach the dispatcher
    // only by switching off first, which also calls onTouchesLost. Repeating the same settings
    // disturbs nothing.
    if (!targeted_ || priority != touchPriority_ || swallow != swallow_) setTouchEnabled(false);
    targeted_ = true;
    touchPriority_ = priority;
    swallow_ = swallow;
    setTouchEnabled(true);
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    if (!enabled) {
        input().removeBackKeyLayer(this);
    } else if (isOnStage()) {
        input().addBackKeyLayer(this);
    }
}

void Layer::onWillEnter() {
    if (touchEnabled_) registerForTouches();
    if (backKeyEnabled_) input().addBackKeyLayer(this);
}

void Layer::onWillExit() {
    input().remove(this);
    input().removeBackKeyLayer(this);
}

void Layer::registerForTouches() {
    if (targeted_) {
        input().addTargeted(this, touchPriority_, swallow_);
    } else {
        input().addMultiTouch(this);
    }
}

}  // namespace engine
