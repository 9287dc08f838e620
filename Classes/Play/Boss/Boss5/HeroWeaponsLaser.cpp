// The laser: a warm-up, and then cycles, each of which spends a shot and burns all that is in the band.
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/Boss/Boss5/HeroWeapons.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

constexpr char kFade[] = "ANIM_BOSS_5_NUBBO_LASER_LAST";
/// How far before the boss the shield stops the light, in design pixels.
constexpr float kShieldStandOff = 71;

}  // namespace

void HeroWeapons::startLaserAttack() {
    laser_ = fight_.spawn(kHeroLaser, nearHero(kLaserOffset), kShotZ);
    laser_->run(sequence(animate("ANIM_BOSS_5_NUBBO_LASER_PRE"), call([this] { makeWeaponLaser(true); })));
}

void HeroWeapons::makeWeaponLaser(bool isFirstCycle) {
    // Even a tap fires one whole cycle.
    if (!isFirstCycle && !keepsFiring()) return endLaserAttack(false);
    if (ammunition_ <= 0) return laser_->run(sequence(animate(kFade), call([this] { endLaserAttack(true); })));

    changeWeaponLabel(ammunition_ - 1);
    laser_->run(sequence(animate("ANIM_BOSS_5_NUBBO_LASER_ON"), call([this] { makeWeaponLaser(false); })));
    checkNubboLaserCollision();
}

void HeroWeapons::endLaserAttack(bool switchBack) {
    attackRunning_ = false;
    fadeLaser();
    if (!switchBack) return;
    // An item that was picked up while the empty laser faded has filled it again.
    if (ammunition_ > 0) return nubboAttack(attackHeld_);
    changeWeapon(Boss5Weapon::BB);
}

void HeroWeapons::fadeLaser() {
    if (laser_) fight_.playAndDelete(std::exchange(laser_, nullptr), kFade);
}

void HeroWeapons::checkNubboLaserCollision() {
    const Box band = getBox(*laser_);
    const int damage = tuning().BOSS_5_NUBBO_LASER_DAMAGE;
    const auto flashAt = [this, y = laser_->getY()](float x) {
        fight_.addEffect(kLaserHit, "ANIM_BOSS_5_NUBBO_LASER_HIT", {x, y}, kHitZ);
    };

    if (const Box boss = fight_.getPinkBox(); band.touches(boss)) {
        if (fight_.getAttacks().isShieldUp()) return flashAt(boss.left - kShieldStandOff * posScale());
        if (fight_.hitWithAttack(damage)) flashAt(boss.left);
    }
    fight_.getAttacks().strikeTargets([&](Target& target) {
        const Box box = getBox(*target.sprite);
        if (!band.coversLeftEdgeOf(box)) return;
        flashAt(box.left);
        target.hp -= damage;
    });
}

}  // namespace nubbo::boss5
