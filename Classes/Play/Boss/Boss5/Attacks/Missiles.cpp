/*
 * Fires a salvo by recursion: each launch plays the body's rocket animation, whose end calls for
 * the next launch. The attack mode set at the start lets Boss5Layer::leadBody steer the body until
 * returnToBossIdle.
 */
#include "Play/Boss/Boss5/Attacks/Missiles.h"

#include "App/SoundManager.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

constexpr int kMissilesInSalvo = 3;
/// In design pixels from the boss.
constexpr Vec2 kLauncher{-32, 16};

}  // namespace

void Missiles::shootMissile() {
    fight_.setAttackMode(Boss5Layer::AttackMode::Missiles);
    shootSalvo(kMissilesInSalvo);
    playSound(soundKey::attack_missile);
}

void Missiles::shootSalvo(int missilesLeft) {
    if (missilesLeft == 0) {
        fight_.returnToBossIdle();
        return onEnd_();
    }
    makePhase2Missile();
    // The count runs 3, 2, 1, and the call with 0 ends the attack. At ten frames of 0.05 s a
    // launch, that is 1.5 s in all.
    fight_.playParts("ANIM_BOSS_5_PINK_2_ROCKET_%d", [this, missilesLeft] { shootSalvo(missilesLeft - 1); });
}

void Missiles::makePhase2Missile() {
    fight_.addEffect(kRemains, "ANIM_BOSS_5_PINK_2_ROCKET_SMOKE", fight_.nearBoss({}), kRocketZ);
    fight_.launch(kMissile, "ANIM_BOSS_5_ROCKET_2", fight_.nearBoss(kLauncher), kRocketZ);
}

// Missiles still in the air do not hold up the end of the attack; they fly on by this.
void Missiles::step(ScaledSprite& missile) {
    missile.moveBy({-tuning().BOSS_5_PHASE_2_MISSILE_VELOCITY, 0});
    if (!fight_.checkHeroCollision(missile)) return;
    playSound(soundKey::bomb_explosion);
    fight_.blowUp(&missile);
}

}  // namespace nubbo::boss5
