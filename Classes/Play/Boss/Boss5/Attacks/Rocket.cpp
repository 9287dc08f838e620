/*
 * Holds the one rocket in rocket_ from launch until it is gone; the body's animation only returns
 * the boss to idle and does not end the attack. Flying out of the screen, hitting the hero and
 * being shot down each empty rocket_ before calling onEnd_, so the attack ends once.
 */
#include "Play/Boss/Boss5/Attacks/Rocket.h"

#include "App/SoundManager.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

/// In design pixels from the boss.
constexpr Vec2 kLauncher{-68, 44};

}  // namespace

void Rocket::shootRocket() {
    fight_.addEffect(kRemains, "ANIM_BOSS_5_PINK_1_ROCKET_SMOKE", fight_.nearBoss({}), kRocketZ);
    rocket_ = {fight_.launch(kRocket, "ANIM_BOSS_5_ROCKET_1", fight_.nearBoss(kLauncher), kRocketZ),
               tuning().BOSS_5_PHASE_1_ROCKET_HP};
    fight_.playParts("ANIM_BOSS_5_PINK_1_ROCKET_%d", [this] { fight_.returnToBossIdle(); });
    playSound(soundKey::attack_missile);
}

void Rocket::step() {
    // Needs a rocket in rocket_; checkRocketList, unlike this, may be called without one.
    ScaledSprite* sprite = rocket_->sprite;
    if (Boss5Layer::isOutOfScreen(*sprite)) {
        rocket_.reset();
        fight_.deleteItemSprite(sprite);
        return onEnd_();
    }
    fight_.homeIn(*sprite, tuning().BOSS_5_PHASE_1_ROCKET_VELOCITY, tuning().BOSS_5_PHASE_1_ROCKET_TARGET_SPEED_TIMES);
    if (fight_.checkHeroCollision(*sprite)) explode();
}

void Rocket::checkRocketList(const Strike& strike) {
    if (!rocket_) return;
    strike(*rocket_);
    if (rocket_->hp > 0) return;
    // Only a rocket that was shot down drops an item. This comes before explode, which empties
    // rocket_.
    fight_.getDrops().makeItem(*rocket_->sprite);
    explode();
}

void Rocket::explode() {
    ScaledSprite* sprite = std::exchange(rocket_, std::nullopt)->sprite;
    playSound(soundKey::bomb_explosion);
    fight_.blowUp(sprite);
    fight_.addDebris(*sprite, kRemains, "ANIM_BOSS_5_ROCKET_1_EXPLODE");
    onEnd_();
}

}  // namespace nubbo::boss5
