/*
 * Takes the shield sprite through rising, standing and removal by callbacks. The up_ flag is true
 * only while it stands, and reaches the fight through AttackCycle::isShieldUp.
 */
#include "Play/Boss/Boss5/Attacks/Shield.h"

#include "App/SoundManager.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

/// In design pixels from the boss.
constexpr Vec2 kPlace{-56, -25};

}  // namespace

void Shield::makeShield() {
    ScaledSprite* shield = fight_.spawn(kShield, fight_.nearBoss(kPlace), kFrontZ);
    shield->run(sequence(animate("ANIM_BOSS_5_SHIELD_PRE"), call([this, shield] { setShieldOn(shield); })));
    playSound(soundKey::attack_boss_5_shield);
}

void Shield::setShieldOn(ScaledSprite* shield) {
    up_ = true;
    // Runs beside the timer below and not before it in one sequence, because an endless animation
    // would never let the delay begin.
    shield->run(animateForever("ANIM_BOSS_5_SHIELD_ON"));
    shield->run(
        sequence(delay(tuning().BOSS_5_PHASE_2_SHIELD_DURATION), call([this, shield] { setShieldOff(shield); })));
}

void Shield::setShieldOff(ScaledSprite* shield) {
    up_ = false;
    fight_.deleteItemSprite(shield);
    onEnd_();
}

}  // namespace nubbo::boss5
