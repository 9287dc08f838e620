// The salvo: three rockets that fly over a hero who stays on the belt.
#include "App/SoundManager.h"
#include "Play/Boss/Boss4/Boss4Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {
namespace {

constexpr int kRocketsInASalvo = 3;
/// In design pixels from the boss's centre.
constexpr Vec2 kLauncher{-60, -89};

}  // namespace

void Boss4Layer::readyRocket() {
    playOnParts("ANIM_BOSS_4_METAL_ROCKET_%d_PRE", &Boss4Layer::idleRocket);
}

// The pose loops without a callback, so the timer alone leads on to the first shot.
void Boss4Layer::idleRocket() {
    playOnParts("ANIM_BOSS_4_METAL_ROCKET_%d_IDLE");
    scheduleOnce(&Boss4Layer::shootRocket, tuning().BOSS_4_ROCKET_DELAY);
}

void Boss4Layer::shootRocket() {
    rocketsLeft_ = kRocketsInASalvo;
    makeRocket();
}

void Boss4Layer::makeRocket() {
    // makeRocket() calls itself again through the end of each shooting animation, which sets the
    // gap between rockets. The count goes 3, 2, 1, 0: three calls fire, and the fourth closes the
    // salvo.
    if (rocketsLeft_ < 1) {
        playOnParts("ANIM_BOSS_4_METAL_ROCKET_%d_LAST", &Boss4Layer::returnToBossIdle);
        // The rest is counted from the start of the closing animation, not from its end.
        return restBeforeNextWave();
    }
    --rocketsLeft_;
    playOnParts("ANIM_BOSS_4_METAL_ROCKET_%d_SHOOT", &Boss4Layer::makeRocket);
    spawn(kRocket, fromBoss(kLauncher), kFrontZ)->run(animateForever("ANIM_BOSS_4_ROCKET"));
    // Has a tag of its own, apart from kEffect, so that clearPlaying() can find it and remove it
    // with the rockets.
    playAndDelete(spawn(kLaunchEffect, bossSprite_->getPosition(), kMiddleZ), "ANIM_BOSS_4_ROCKET_EFFECT");
    playSound(soundKey::attack_missile);
}

void Boss4Layer::checkRocketCollision(ScaledSprite* rocket) {
    // A rocket that touchHero() turns down flies on without a burst or a shake.
    if (!getHeroBody().touches(Box::ofSprite(*rocket)) || !touchHero(OBJECT_BOMB)) return;
    doItemEffect(rocket);
    shakeRoom();
}

}  // namespace nubbo
