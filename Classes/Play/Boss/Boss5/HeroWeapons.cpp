// The trigger, the choice of weapon, and the label over the hero.
#include "Play/Boss/Boss5/HeroWeapons.h"

#include "App/SoundManager.h"
#include "Architect/Widgets/ScaledLabel.h"
#include "Core/Format.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

// Marks a weapon that counts no shots. It is never shown, as the BB label has no number.
constexpr int kEndlessAmmunition = -1;
constexpr int kLabelZ = 4;
/// In design pixels from the top of the hero.
constexpr Vec2 kLabelOffset{-22, 70};

int getBudget(Boss5Weapon weapon) {
    if (weapon == Boss5Weapon::BB) return kEndlessAmmunition;
    return weapon == Boss5Weapon::Laser ? tuning().BOSS_5_NUBBO_LASER_BUDGET : tuning().BOSS_5_NUBBO_MISSILE_BUDGET;
}

// The font draws a as the BB gun, b as a missile, c as the laser, and d as "without end".
std::string getLabelText(Boss5Weapon weapon, int ammunition) {
    if (weapon == Boss5Weapon::Laser) return format("c%d", ammunition);
    return weapon == Boss5Weapon::Missile ? format("b%d", ammunition) : "ad";
}

}  // namespace

void HeroWeapons::nubboAttack(bool down) {
    // Noted even when the press starts nothing, because keepsFiring reads it at each step of a
    // loop. A press made outside the fight does not start firing later by itself.
    attackHeld_ = down;
    if (!down || attackRunning_ || !fight_.isFighting()) return;
    startFiring();
    if (weapon_ == Boss5Weapon::Laser) playSound(soundKey::attack_laser);
}

void HeroWeapons::startFiring() {
    attackRunning_ = true;
    if (weapon_ == Boss5Weapon::Laser) {
        startLaserAttack();
    } else {
        startShooting();
    }
}

bool HeroWeapons::keepsFiring() const {
    return attackHeld_ && fight_.isFighting();
}

void HeroWeapons::stopTimers() {
    unschedule(&HeroWeapons::weaponBBScheduler);
    unschedule(&HeroWeapons::weaponMissileScheduler);
}

// The laser pointer is dropped without a fade. If it were kept, a later fadeLaser would work on a
// sprite that the field has already taken back.
void HeroWeapons::ceaseFire() {
    stopTimers();
    attackRunning_ = false;
    laser_ = nullptr;
}

void HeroWeapons::changeWeapon(Boss5Weapon weapon) {
    if (weapon == weapon_) {
        // A laser with 5 shots left and a budget of 10 goes to 15. The BB gun is left alone, so
        // its endless mark stays as it is.
        if (weapon != Boss5Weapon::BB) changeWeaponLabel(ammunition_ + getBudget(weapon));
        return;
    }
    weapon_ = weapon;
    // The old timers and beam must end before startFiring, or two loops would run at once. The
    // ammunition is also set first, since a missile leaves at once and reads it. The weapon is set
    // before both, as the label and startFiring depend on it.
    stopTimers();
    fadeLaser();
    changeWeaponLabel(getBudget(weapon));
    // The flag is still set from the old loop, so the new weapon takes over without another press.
    // Callers that want firing to stop clear it beforehand.
    if (attackRunning_) startFiring();
}

void HeroWeapons::makeNubboWeaponLabel() {
    if (label_) return;
    label_ =
        fight_.addChild(ScaledBMLabel::labelWithString(getLabelText(weapon_, ammunition_), "Font/UI_ammo.fnt", false),
                        kLabelZ, kFixture);
    placeLabel();
}

void HeroWeapons::changeWeaponLabel(int ammunition) {
    ammunition_ = ammunition;
    if (label_) label_->setText(getLabelText(weapon_, ammunition));
}

void HeroWeapons::placeLabel() {
    if (!label_) return;
    // Half the height leads from the hero's position to its top, so the label keeps its distance
    // when the hero is stretched.
    const float toTop = fight_.getHero().getCharacterSprite()->getScaledSize().height / 2;
    label_->setPosition(fight_.getHeroPosition() + Vec2{0, toTop} + kLabelOffset * posScale());
}

Vec2 HeroWeapons::nearHero(const Offset& offset) const {
    const bool onGround = fight_.getHero().getJumpingState() == JUMPING_GROUND;
    return fight_.getHeroPosition() + (onGround ? offset.onGround : offset.inAir) * posScale();
}

void HeroWeapons::step(ScaledSprite& sprite) {
    switch (sprite.getTag()) {
        // Shots move by a fixed distance a frame, whatever time has passed, and are tested against
        // the boss where they arrive.
        case kHeroBB: sprite.moveBy({tuning().BOSS_5_NUBBO_BB_VELOCITY, 0}); return checkBossCollision(sprite);
        case kHeroMissile:
            sprite.moveBy({tuning().BOSS_5_NUBBO_MISSILE_VELOCITY, 0});
            return checkBossCollision(sprite);
        // The beam and the flashes are placed anew each frame, so they follow the hero and change
        // offset when it leaves the ground.
        case kHeroLaser: return sprite.setPosition(nearHero(kLaserOffset));
        case kMuzzleFlash: return sprite.setPosition(nearHero(kMuzzleFlashOffset));
        case kLaunchFlash: return sprite.setPosition(nearHero(kLaunchFlashOffset));
    }
}

}  // namespace nubbo::boss5
