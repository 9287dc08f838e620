/*
 * Chains the attacks through callbacks: each attack gets one at construction that puts the boss in
 * Idle mode, waits for the phase's delay and then starts the next step. An attack that never calls
 * it halts the cycle until restartAttack. On each frame step sends a sprite to its attack by tag,
 * and strikeTargets offers a strike to the rocket and the panels.
 */
#include "Play/Boss/Boss5/Attacks/AttackCycle.h"

#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/Boss/Common/BossChance.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

// Cast from the result of rollWeighted, so the order must match that of its weights: missiles,
// then shield, and the gun run for what is left.
enum class NormalAttack { Missiles, Shield, GunRun };

NormalAttack getRandomNormalAttackID() {
    return static_cast<NormalAttack>(
        rollWeighted(tuning().BOSS_5_PHASE_2_MISSILE_FREQ, tuning().BOSS_5_PHASE_2_SHIELD_FREQ));
}

}  // namespace

AttackCycle::AttackCycle(Boss5Layer& fight)
    : fight_(fight),
      upwardGun_(fight, Gatling::Fan::Upwards, leadsTo(&AttackCycle::shootLaser)),
      laser_(fight, leadsTo(&AttackCycle::shootGun2Scheduler)),
      downwardGun_(fight, Gatling::Fan::Downwards, leadsTo(&AttackCycle::shootRocket)),
      rocket_(fight, leadsTo(&AttackCycle::startAttack)),
      panels_(fight, leadsTo(&AttackCycle::shootNormalAttackScheduler)),
      missiles_(fight, leadsTo(&AttackCycle::startAttack)),
      shield_(fight, leadsTo(&AttackCycle::startAttack)),
      gunRun_(fight, leadsTo(&AttackCycle::startAttack)) {}

std::function<void()> AttackCycle::leadsTo(Step next) {
    return [this, next] { afterDelay(next); };
}

void AttackCycle::afterDelay(Step next) {
    // Read when an attack ends and not when the callbacks are made, so the delay follows a change
    // of phase.
    const bool isFirstPhase = fight_.getPhase() == Boss5Layer::Phase::First;
    // This also ends the firing loop of a gun run, which goes on for as long as the mode is Gun.
    fight_.setAttackMode(Boss5Layer::AttackMode::Idle);
    scheduleOnce(next, isFirstPhase ? tuning().BOSS_5_PHASE_1_DELAY : tuning().BOSS_5_PHASE_2_DELAY);
}

void AttackCycle::restartAttack() {
    afterDelay(&AttackCycle::startAttack);
}

void AttackCycle::startAttack() {
    if (fight_.getPhase() == Boss5Layer::Phase::First) {
        upwardGun_.start();
    } else {
        panels_.makePannel();
    }
}

void AttackCycle::shootNormalAttackScheduler() {
    switch (getRandomNormalAttackID()) {
        case NormalAttack::Missiles: return missiles_.shootMissile();
        case NormalAttack::Shield: return shield_.makeShield();
        case NormalAttack::GunRun: return gunRun_.moveToShootPhase2Gun();
    }
}

void AttackCycle::stop() {
    // A step still waiting in scheduleOnce would otherwise start an attack after the stop. The
    // guns, the laser and the missiles keep no state that needs a reset.
    unscheduleAll();
    rocket_.stop();
    panels_.stop();
    shield_.stop();
}

void AttackCycle::step(ScaledSprite& sprite) {
    switch (sprite.getTag()) {
        // Moved by a fixed distance each frame, then tested against the hero like a bullet of the
        // fans.
        case kRunBullet: sprite.moveBy({-tuning().BOSS_5_PHASE_2_BULLET_VELOCITY, 0}); [[fallthrough]];
        case kGunBullet: return checkBulletCollision(sprite);
        case kLaser: fight_.checkHeroCollision(sprite); return;
        case kRocket: return rocket_.step();
        case kBombPanel: return panels_.stepBombPanel(sprite);
        case kBeam:
        case kFaintBeam: return panels_.stepBeam(sprite);
        case kMissile: return missiles_.step(sprite);
    }
}

void AttackCycle::checkBulletCollision(ScaledSprite& bullet) {
    if (fight_.checkHeroCollision(bullet)) fight_.doItemEffect(&bullet, "ANIM_BOSS_5_BULLET_EXPLODE");
}

void AttackCycle::strikeTargets(const Strike& strike) {
    rocket_.checkRocketList(strike);
    panels_.checkPannelList(strike);
}

}  // namespace nubbo::boss5
