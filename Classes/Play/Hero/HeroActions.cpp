/*
 * Moves the hero and the effects around it, one step at a time. The shared update hands each step
 * to the action's own move, with the progress from 0 to 1, and does nothing without a hero. Jump
 * and fall place the body first and then ask the block layer about a contact, since that check
 * depends on the new position.
 */
#include "Play/Hero/HeroActions.h"

#include <algorithm>

#include "Play/Hero/HeroContext.h"
#include "Play/World/BlockLayer.h"

namespace nubbo {
namespace {

// In design pixels.
constexpr float kHardLandingDrop = 480;
constexpr float kScrollAwayDistance = 600;

}  // namespace

HeroMove::HeroMove(Nubbo* hero, float seconds, Vec2 delta) : CCMoveByInPixels(seconds, delta), hero_(hero) {}

void HeroMove::update(float t) {
    if (hero_) move(*getTarget(), *hero_.get(), t);
}

Ref<Action> NewJumpUP::action(Nubbo* hero, const hero::JumpPhase& phase) {
    return make<NewJumpUP>(hero, phase);
}

void NewJumpUP::move(Node& node, Nubbo& hero, float t) {
    const float elapsed = getDuration() * t;
    // A speed of 1000 and a deceleration of 2000 give 500 - 250 = 250 pixels after half a second,
    // the top of the jump.
    node.setPosition(startPositionInPixels_ +
                     Vec2{0, phase_.speed * elapsed - phase_.deceleration * elapsed * elapsed / 2});
    if (hero.getBlockLayer()->checkTopCollision(&hero)) hero.bumpHead();
}

Ref<Action> Falling::action(Nubbo* hero, float seconds, float gravity) {
    return make<Falling>(hero, seconds, gravity);
}

void Falling::move(Node& node, Nubbo& hero, float t) {
    // The depth due is half the gravity times the time squared. With 100 fallen, 170 due and a
    // tile of 40, this step stops at 140 and the next ones catch up.
    const float elapsed = getDuration() * t;
    // At most a tile a step, or the body would pass through a thin floor.
    fallen_ = std::min(gravity_ * elapsed * elapsed / 2, fallen_ + hero::tile());
    node.setPosition(startPositionInPixels_ - Vec2{0, fallen_});
    if (!hero.getBlockLayer()->checkBottomCollision(&hero)) return;

    hero.stopFalling();
    if (fallen_ >= kHardLandingDrop * posScale()) hero.shakeCharacter();
}

Ref<Action> FollowNubbo::action(Nubbo* hero, float seconds, float offsetX, float offsetY) {
    return make<FollowNubbo>(hero, seconds, Vec2{offsetX, offsetY});
}

void FollowNubbo::move(Node& node, Nubbo& hero, float) {
    // The progress plays no part: the node sits at the same offset from the body for the whole
    // duration.
    node.setPosition(hero.getCharacterSprite()->getPosition() + offset_ * posScale());
}

Ref<Action> MoveWhenRunning::action(Nubbo* hero, float seconds, Vec2 delta) {
    return make<MoveWhenRunning>(hero, seconds, delta);
}

Ref<Action> MoveWhenRunning::action(Nubbo* hero) {
    const float distance = kScrollAwayDistance * posScale();
    // The time matches the world's speed: 600 pixels at 300 a second take 2 seconds. The lower
    // limit of 1 avoids a division by zero when the hero stands still.
    return action(hero, distance / std::max(hero->getCharacterVelocity(), 1.0f), {-distance, 0});
}

void MoveWhenRunning::move(Node& node, Nubbo& hero, float t) {
    if (hero.getRunningState() == RUNNING_RUN) node.setPosition(startPositionInPixels_ + deltaInPixels_ * t);
}

}  // namespace nubbo
