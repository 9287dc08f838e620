// The Hunter's rocket, which climbs through the height of a jump, and its burst of three bullets along the ground.
#include "App/SoundManager.h"
#include "Architect/PixelActions.h"
#include "Core/Format.h"
#include "Play/Boss/Boss2/Boss2Layer.h"
#include "Play/Boss/Boss2/Boss2Shots.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {

using namespace boss2;

namespace {

// On the design canvas.
constexpr Vec2 kMarkerPlace{430, 435};
constexpr Vec2 kSmokePlace{101, 252};
constexpr Vec2 kTrailOffset{-40, -10};

/// Keeps a rocket's trail behind it, and ends the trail when the rocket has exploded or gone back to the pool.
class Trail : public Action {
public:
    Trail(ScaledSprite* rocket, float seconds) : Action(seconds), rocket_(rocket) {}

    void update(float) override {
        // The rocket is held weakly, so it may be gone. It may also have left the stage, or have
        // changed its tag by exploding. The trail removes itself in each case and must not go on
        // to read a position.
        if (!rocket_ || !rocket_->isOnStage() || !rocket_->hasTag(Boss2Layer::kRocket)) {
            return getTarget()->removeFromParent();
        }
        getTarget()->setPosition(rocket_->getPosition() + kTrailOffset * posScale());
    }

private:
    Weak<ScaledSprite> rocket_;
};

}  // namespace

void Boss2Layer::setRandomAttackInterval() {
    const Boss2Tuning& tune = tuning();
    attackClock_.draw({tune.BOSS_2_ATTACK_INTERVAL_1, tune.BOSS_2_ATTACK_INTERVAL_2, tune.BOSS_2_ATTACK_INTERVAL_3},
                      tune.BOSS_2_ATTACK_INTERVAL_1_FREQ, tune.BOSS_2_ATTACK_INTERVAL_2_FREQ);
}

// One roll decides: the bullet has its own chance and the rocket takes the rest.
Boss2Layer::Tag Boss2Layer::getRandomAttackID() {
    return rollChance(tuning().BOSS_2_BULLET_FREQ) ? kBullet : kRocket;
}

void Boss2Layer::attack() {
    if (getRandomAttackID() == kBullet) {
        shootBullet();
    } else {
        shootRocket();
    }
}

bool Boss2Layer::beginAttack(int cost, const char* animations) {
    // An attack normally draws the next interval when it fires. One that is too dear never fires,
    // so the interval is drawn here instead.
    if (hp_ < cost) {
        setRandomAttackInterval();
        return false;
    }
    // Energy equal to the cost is enough. An attack that costs 5 with 5 left goes ahead and leaves
    // 0, and the next fight frame then ends the fight.
    setHP(hp_ - cost);
    for (int part = 0; part < kPartCount; ++part) {
        parts_[part]->stopAllActions();
        // Animations are numbered from 1 and parts from 0. The right arm is stopped like the
        // others, but its caller starts it, because its sequence also fires the shots.
        if (part != kRightArm) parts_[part]->run(animate(format("%s_%d", animations, part + 1)));
    }
    return true;
}

void Boss2Layer::shootRocket() {
    if (!beginAttack(tuning().BOSS_2_ROCKET_HP, "ANIM_BOSS_2_HUNTER_ROCKET_SHOOT")) return;
    // The rocket leaves after the arm's first 15 frames, and the last 9 play out before the walk
    // resumes.
    parts_[kRightArm]->run(sequence(animate("ANIM_BOSS_2_HUNTER_ROCKET_SHOOT_7_PRE"), call([this] { makeRocket(); }),
                                    animate("ANIM_BOSS_2_HUNTER_ROCKET_SHOOT_7_LAST"),
                                    call([this] { returnToBossWalk(); })));
    playAndDelete(spawn(kTargetMarker, designToWindow(kMarkerPlace), -1), "ANIM_BOSS_2_HUNTER_TARGET");
}

void Boss2Layer::makeRocket() {
    spawn(kRemains, designToWindow(kSmokePlace), 1)->run(animate("ANIM_BOSS_2_ROCKET_SMOKE"));

    // Flight length in window pixels over speed gives the time: a length of 500 at a scale of 2
    // and a speed of 400 takes 2.5 seconds.
    const float rocketDuration = kRocketFlight * posScale() / tuning().BOSS_2_ROCKET_SPEED;
    ScaledSprite* rocket = spawn(kRocket, designToWindow(kRocketStart), 1);
    rocket->run(animateForever("ANIM_BOSS_2_ROCKET_WARHEAD"));
    rocket->run(CCMoveToInPixels::actionWithDuration(rocketDuration, designToWindow(kRocketTarget)));
    // The particle system may be null, and the rocket then flies without a trail.
    if (Node* trail = ParticleManager::get()->makeParticleSystem(PARTICLE_MISSILE, this, rocket)) {
        trail->run(make<Trail>(rocket, rocketDuration));
    }

    setRandomAttackInterval();
    playSound(soundKey::attack_missile);
}

void Boss2Layer::checkRocketCollision(ScaledSprite* rocket) {
    // If the hero cannot be hurt at this moment, the rocket flies on and is tested again in the
    // next frame.
    if (getHeroBody().touches(Box::ofSprite(*rocket)) && hurtHero()) {
        explode(rocket, kRemains, "ANIM_BOSS_2_ROCKET_EXPLODE");
    }
}

void Boss2Layer::shootBullet() {
    if (!beginAttack(tuning().BOSS_2_BULLET_HP, "ANIM_BOSS_2_HUNTER_GUN_SHOOT")) return;
    // Each call to fire() builds a new action, so the sequence gets three separate ones instead of
    // one action used three times.
    const auto fire = [this] { return call([this] { makeBullet(); }); };
    parts_[kRightArm]->run(
        sequence(animate("ANIM_BOSS_2_HUNTER_GUN_SHOOT_7_PRE"), fire(), animate("ANIM_BOSS_2_HUNTER_GUN_SHOOT_7_1"),
                 fire(), animate("ANIM_BOSS_2_HUNTER_GUN_SHOOT_7_2"), fire(),
                 animate("ANIM_BOSS_2_HUNTER_GUN_SHOOT_7_LAST"), call([this] { returnToBossWalk(); })));
    // The sound is played once, at the start of the burst, and not for each bullet.
    playSound(soundKey::attack_gun);
}

void Boss2Layer::makeBullet() {
    ScaledSprite* bullet = spawn(kBullet, designToWindow(kBulletStart), -1);
    bullet->setFrame("Boss_Hunter_bullet.png");
    // The target lies a full screen width beyond the right edge, at the bullet's own height, so it
    // flies level and out of view.
    const float targetX = 2 * screenSize().width;
    bullet->run(
        CCMoveToInPixels::actionWithDuration(targetX / tuning().BOSS_2_BULLET_SPEED, {targetX, bullet->getY()}));
    // All three bullets of a burst pass through here, so the interval is drawn again with each of
    // them.
    setRandomAttackInterval();
}

void Boss2Layer::checkBulletCollision(ScaledSprite* bullet) {
    if (!getHeroBox().touches(Box::ofSprite(*bullet)) || !hurtHero()) return;
    // The tag changes first, so the bullet cannot hit again while its burst plays.
    bullet->setTag(kRemains);
    playAndDelete(bullet, "ANIM_BOSS_2_BULLET_EXPLODE");
}

}  // namespace nubbo
