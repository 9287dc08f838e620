// The tank's weapons: bullets at the first two levels, a laser at the third.
#include "Actions/Actions.h"
#include "Core/Format.h"
#include "Play/Hero/HeroActions.h"
#include "Play/Hero/HeroContext.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {

using namespace hero;

namespace {

// Of the three weapon effects, the bullet is lowest in z order, the laser is above it and the
// muzzle smoke is on top.
constexpr int kBulletZ = -1;
constexpr int kLaserZ = 1;
constexpr int kMuzzleZ = 2;

// In design pixels.
constexpr Vec2 kMuzzleOffset{160, 12};
constexpr Vec2 kLaserOffset{450, 9};
constexpr Vec2 kExplosionOffset{40, 0};

}  // namespace

// The shot does not leave at once: the first half of the head animation has to end before its
// callback runs makeBullet. Only after the second half does makeAnimHead take over again. Sound
// and muzzle effect start immediately.
void Nubbo::shootTank() {
    const int level = inventory().getTankPlayLevel();
    playSound(byLevel(level, soundKey::action_tank_lv1, soundKey::action_tank_lv2, soundKey::action_tank_lv3));
    // This plays over the head's loop and is not tagged, so that a landing or a take-off cannot swallow the shot.
    look_.headAnimSprite->run(sequence(animate("ANIM_NUBBO_TANK_SHOOT_PRE"), call([this] { makeBullet(); }),
                                       animate("ANIM_NUBBO_TANK_SHOOT_LAST"), call([this] { makeAnimHead(); })));
    if (level == kMuzzleLevel) makeMuzzleEffect();
}

void Nubbo::makeMuzzleEffect() {
    ScaledSprite* smoke = addEffect(kMuzzleOffset, kMuzzleZ);
    const float seconds = playOnce(smoke, "ANIM_NUBBO_TANK_SHOOT_EFFECT");
    // The smoke is shifted left by the distance run at the current velocity while its animation
    // lasts: 0.5 seconds at a velocity of 600 give -300.
    smoke->run(MoveWhenRunning::action(this, seconds, {-seconds * running_.velocity, 0}));

    makeAttachedEffect("ANIM_NUBBO_TANK_SHOOT_EFFECT_FIRE", kMuzzleOffset);
    makeParticles(PARTICLE_SHELL, true);
}

void Nubbo::makeBullet() {
    // This runs from the callback in shootTank, so the tank may be gone or the hero dead by now,
    // and then no shot appears.
    if (itemState_ != ITEM_STATE_TANK || isDead()) return;
    const int level = inventory().getTankPlayLevel();
    if (level == kLaserLevel) return makeLaser();

    ScaledSprite* bullet = addEffect(kTankBulletOffset, kBulletZ);
    bullet->setFrame(format("Gorvane_tank_bullet_Lv%1d.png", level));
    const float distance = tuning().TANK_ITEM_2_BULLET_DISTANCE;
    // Dividing distance by speed gives the flight time: 900 at a speed of 1800 take 0.5 seconds. A
    // bullet that meets nothing on the way ends in bulletSelfDestruct.
    bullet->run(
        sequence(CCMoveByInPixels::actionWithDuration(distance / tuning().TANK_ITEM_2_BULLET_SPEED, {distance, 0}),
                 call([this, bullet] { bulletSelfDestruct(bullet); })));
    // The list holds the bullets that can still hit; bulletHit depends on finding its bullet here.
    form_.bullets.emplace_back(bullet);
    makeParticles(level == 1 ? PARTICLE_BULLET_LV1 : PARTICLE_BULLET_LV2, true, bullet);
}

void Nubbo::makeLaser() {
    ScaledSprite* laser = addEffect(kLaserOffset, kLaserZ);
    const Ref<Action> beam = animate("ANIM_NUBBO_TANK_LASER");
    // The length of the beam animation also sets how long the laser follows the hero, so both end
    // together.
    laser->run(FollowNubbo::action(this, beam->getDuration(), kLaserOffset.x, kLaserOffset.y));
    laser->run(sequence(beam, call([this, laser] {
                            // A later shot may already have put its own laser here. The end of an
                            // older beam must not clear that pointer, only remove its own sprite.
                            if (form_.laserSprite == laser) form_.laserSprite = nullptr;
                            removeEffectSprite(laser);
                        })));
    form_.laserSprite = laser;
    checkNubboLaserCollision(laser, true);
}

void Nubbo::bulletHit(ScaledSprite* bullet) {
    // Erasing doubles as the test for a first hit: a bullet that touches two things finds itself
    // gone from the list the second time, and explodes once.
    if (std::erase(form_.bullets, bullet) == 0) return;
    // This cancels the flight together with the self-destruct call queued behind it. It must come
    // before the explosion starts, or it would stop that too.
    bullet->stopAllActions();
    bullet->setPosition(bullet->getPosition() + kExplosionOffset * posScale());
    playOnce(bullet, "ANIM_NUBBO_TANK_BULLET_EXPLODE");
    bullet->run(MoveWhenRunning::action(this));
}

void Nubbo::checkNubboLaserCollision(ScaledSprite* laser, bool first) {
    // The beam goes through everything, so no test is skipped.
    bool hit = world_.blockLayer->checkLaserCollision(laser);
    // `|=` evaluates its right side even when `hit` is already true, whereas `||` would stop at
    // the first layer that was hit. Shake and sound follow once per call, however many tests
    // succeed.
    hit |= world_.itemLayer->checkLaserCollision(laser);
    hit |= checkEggLaserCollision(laser);
    hit |= world_.scene->checkNubboLaserCollision(laser, first);
    if (!hit) return;
    shakeCharacter();
    playSound(soundKey::bomb_explosion);
}

void Nubbo::chainExplode(ScaledSprite* origin) {
    world_.blockLayer->chainExplode(origin);
    world_.itemLayer->chainExplode(origin);
    playSound(soundKey::bomb_explosion);
}

}  // namespace nubbo
