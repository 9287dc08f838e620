/*
 * Moves nodes over time by setting their positions in window pixels. The moves note the start in
 * onStart and place the node at a fraction t of the way, so they override other changes of
 * position. The shake instead adds an offset and takes it back, so it can run along with another
 * move.
 */
#include "Architect/PixelActions.h"

#include <cstdlib>

#include "App/ScreenMetrics.h"
#include "App/SoundManager.h"

namespace nubbo {
namespace {

/// From -limit up to limit.
float randomWithin(float limit) {
    constexpr double kRandomRange = 2147483648.0;
    // The draw is scaled to 0 up to but not including 1: with a limit of 10, a draw of 0.75 gives
    // 5.
    return static_cast<float>(static_cast<double>(lrand48()) / kRandomRange) * 2 * limit - limit;
}

}  // namespace

Ref<CCMoveToInPixels> CCMoveToInPixels::actionWithDuration(float seconds, Vec2 end) {
    return make<CCMoveToInPixels>(seconds, end);
}

void CCMoveToInPixels::onStart() {
    // Read at the start and not on creation, so the move begins wherever the node is by then.
    startPositionInPixels_ = getTarget()->getPosition();
    deltaInPixels_ = end_ - startPositionInPixels_;
}

void CCMoveToInPixels::update(float t) {
    getTarget()->setPosition(startPositionInPixels_ + deltaInPixels_ * t);
}

CCMoveByInPixels::CCMoveByInPixels(float seconds, Vec2 delta) : CCMoveToInPixels(seconds, {}) {
    // The empty end passed to the base is not used, because onStart is overridden here and leaves
    // this delta alone.
    deltaInPixels_ = delta;
}

Ref<CCMoveByInPixels> CCMoveByInPixels::actionWithDuration(float seconds, Vec2 delta) {
    return make<CCMoveByInPixels>(seconds, delta);
}

Ref<CCMoveByInPixels> CCMoveByInPixels::reverse() const {
    return actionWithDuration(getDuration(), -deltaInPixels_);
}

void CCMoveByInPixels::onStart() {
    startPositionInPixels_ = getTarget()->getPosition();
}

FollowNode::FollowNode(Node* followed, float seconds, Vec2 designOffset)
    : CCMoveByInPixels(seconds), followedNode_(followed), offset_(designOffset * posScale()) {}

Ref<FollowNode> FollowNode::action(Node* followed, float seconds, float designOffsetX, float designOffsetY) {
    return make<FollowNode>(followed, seconds, Vec2{designOffsetX, designOffsetY});
}

void FollowNode::update(float) {
    // The position is copied without conversion, so both nodes need parents with the same
    // coordinates. The progress t plays no part.
    if (followedNode_) getTarget()->setPosition(followedNode_->getPosition() + offset_);
}

CCShake::CCShake(float seconds, Vec2 designStrength, bool dampening, int shakeCount)
    : Action(seconds),
      shakeInterval_(shakeCount == 0 ? 0 : 1.0f / static_cast<float>(shakeCount)),
      dampening_(dampening),
      initialStrength_(designStrength * posScale()) {}

Ref<CCShake> CCShake::actionWithDuration(float seconds, Vec2 designStrength, int shakeCount) {
    return actionWithDuration(seconds, designStrength, true, shakeCount);
}

Ref<CCShake> CCShake::actionWithDuration(float seconds, Vec2 designStrength, bool dampening, int shakeCount) {
    // The vibration begins when the action is created, even if the action is run later.
    SoundManager::get()->vibrate(seconds);
    return make<CCShake>(seconds, designStrength, dampening, shakeCount);
}

void CCShake::onStart() {
    lastDisplacement_ = {};
    nextShakeTime_ = 0;
}

void CCShake::update(float t) {
    // A count of 4 gives an interval of 0.25, so the shakes fall due at 0, 0.25, 0.5 and so on; at
    // 0.25 a dampened one has 75% of its strength. A count of 0 keeps the due time at 0, which
    // every update has reached.
    if (nextShakeTime_ > t) return;
    nextShakeTime_ += shakeInterval_;

    const Vec2 strength = dampening_ ? initialStrength_ * (1 - t) : initialStrength_;
    displace({randomWithin(strength.x), randomWithin(strength.y)});
}

void CCShake::onStop() {
    displace({});
}

void CCShake::displace(Vec2 displacement) {
    // Only the shake's own last offset is taken back. A node at 105 with a last offset of 5 and a
    // new one of -3 goes to 97, still around 100.
    getTarget()->setPosition(getTarget()->getPosition() - lastDisplacement_ + displacement);
    lastDisplacement_ = displacement;
}

}  // namespace nubbo
