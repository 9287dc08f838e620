// The BB gun and the missiles: one shot at the press, and then one at each step of a timer.
#include "App/SoundManager.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/Boss/Boss5/HeroWeapons.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

// A held button gives about three BBs a second, against one missile every two seconds.
constexpr float kSecondsBetweenBBs = 0.33f;
constexpr float kSecondsBetweenMissiles = 2;

// Whatever is not a BB counts as a missile, so only these two kinds may be passed in.
int getDamage(const Node& shot) {
    return shot.hasTag(kHeroBB) ? tuning().BOSS_5_NUBBO_BB_DAMAGE : tuning().BOSS_5_NUBBO_MISSILE_DAMAGE;
}

}  // namespace

// The timer is set first, so that the first step can already end it.
void HeroWeapons::startShooting() {
    if (weapon_ == Boss5Weapon::BB) {
        schedule(&HeroWeapons::weaponBBScheduler, kSecondsBetweenBBs);
        weaponBBScheduler();
    } else {
        schedule(&HeroWeapons::weaponMissileScheduler, kSecondsBetweenMissiles);
        weaponMissileScheduler();
    }
}

void HeroWeapons::weaponBBScheduler() {
    // Release is noticed only here, at the next step. Until then attackRunning_ stays set and a
    // new press starts no extra loop.
    if (!keepsFiring()) return ceaseFire();
    makeBB();
    playSound(soundKey::action_tank_lv1);
}

void HeroWeapons::makeBB() {
    constexpr Offset kStart{{65, 12}, {67, 20}};
    fight_.addEffect(kMuzzleFlash, "ANIM_BOSS_5_NUBBO_BB_EFFECT", nearHero(kMuzzleFlashOffset), kFlashZ);
    fight_.spawn(kHeroBB, nearHero(kStart), kShotZ)->setFrame("Gorvane_flying_bullet.png");
}

void HeroWeapons::weaponMissileScheduler() {
    if (!keepsFiring()) return ceaseFire();
    makeWeaponMissile();
    playSound(soundKey::attack_missile);
}

void HeroWeapons::makeWeaponMissile() {
    constexpr Offset kStart{{78, 11}, {78, 20}};
    const Vec2 launcher = nearHero(kLaunchFlashOffset);
    fight_.addEffect(kLaunchFlash, "ANIM_BOSS_5_NUBBO_MISSILE_EFFECT", launcher, kFlashZ);
    fight_.addEffect(kHeroRemains, "ANIM_BOSS_5_NUBBO_MISSILE_EFFECT_SMOKE", launcher, kFlashZ);
    fight_.launch(kHeroMissile, "ANIM_BOSS_5_NUBBO_MISSILE", nearHero(kStart), kShotZ);

    // With 2 left the count goes to 1 and the loop runs on. With 1 left this was the last missile,
    // and the BB gun comes back with a label of its own.
    if (ammunition_ > 1) return changeWeaponLabel(ammunition_ - 1);
    // Cleared before the change, so that changeWeapon does not start the BB gun at once. It waits
    // for a new press, while changeWeapon stops the missile timer.
    attackRunning_ = false;
    changeWeapon(Boss5Weapon::BB);
}

void HeroWeapons::checkBossCollision(ScaledSprite& shot) {
    if (!getBox(shot).touches(fight_.getPinkBox())) return;
    // A raised shield uses up the shot without any damage. Without the shield, a hit that counts
    // for nothing lets the shot fly on.
    const bool isSpent = fight_.getAttacks().isShieldUp() || fight_.hitWithAttack(getDamage(shot));
    // A hit that ends a phase has already taken the shot off the field, and isFighting() is then
    // false, so the sprite must not be touched again.
    if (isSpent && fight_.isFighting()) spend(shot);
}

void HeroWeapons::strikeWithShots(Target& target) {
    const Box box = getBox(*target.sprite);
    // Nothing called in this loop may add or remove children of the fight, as that would upset the
    // walk over them.
    for (const Ref<Node>& child : fight_.getChildren()) {
        const bool isShot = child->hasTag(kHeroBB) || child->hasTag(kHeroMissile);
        // Health is checked before each shot, so none is wasted. A target with 3 health and shots
        // of 2 goes to 1 and then to -1, and a third shot flies on.
        if (target.hp <= 0 || !isShot || !box.coversLeftEdgeOf(getBox(*child))) continue;
        target.hp -= getDamage(*child);
        spend(static_cast<ScaledSprite&>(*child));
    }
}

// The new tag makes the sprite mere remains. It drifts with the world from then on, and neither
// collision test counts it as a shot again.
void HeroWeapons::spend(ScaledSprite& shot) {
    if (shot.hasTag(kHeroBB)) return fight_.doItemEffect(&shot, "ANIM_BOSS_5_NUBBO_BB_EXPLODE", kHeroRemains);
    fight_.blowUp(&shot, kHeroRemains);
    shot.correctionPositionX(shot.getScaledSize().width / 2);
}

}  // namespace nubbo::boss5
