#pragma once

#include "Play/Boss/Boss5/Sprites.h"

namespace nubbo {

class Boss5Layer;
class ScaledBMLabel;

enum class Boss5Weapon { None = -1, BB, Laser, Missile };

namespace boss5 {

/// What the hero fires while the action button is held. The BB gun never runs out. A laser or missiles are picked up
/// with a budget of shots, and then give way to it again. This node only keeps the timers; the sprites are the fight's.
class HeroWeapons : public Node {
public:
    explicit HeroWeapons(Boss5Layer& fight) : fight_(fight) {}

    /// Letting go only lets the firing loop end at its next step, so tapping is no faster than holding.
    void nubboAttack(bool down);
    /// The weapon in hand gets more shots. Another takes its place, and goes on firing if that one was.
    void changeWeapon(Boss5Weapon weapon);
    /// Ends the firing loop until the next press, and leaves its sprites for the fight to take away.
    void ceaseFire();
    Boss5Weapon getWeapon() const { return weapon_; }
    int getAmmunition() const { return ammunition_; }
    bool isFiring() const { return attackRunning_; }

    void makeNubboWeaponLabel();
    void placeLabel();

    /// One frame of one of the hero's sprites.
    void step(ScaledSprite& sprite);
    /// Spends on a target the BBs and missiles that are in it, for as long as it has health.
    void strikeWithShots(Target& target);

private:
    /// In design pixels from the hero, who is stretched in the air.
    struct Offset {
        Vec2 onGround;
        Vec2 inAir;
    };
    static constexpr Offset kMuzzleFlashOffset{{81, 13}, {82, 21}};
    static constexpr Offset kLaunchFlashOffset{{108, 43}, {110, 51}};
    static constexpr Offset kLaserOffset{{448, 13}, {448, 19}};
    static constexpr int kFlashZ = 9;
    static constexpr int kShotZ = 10;
    static constexpr int kHitZ = 11;

    // HeroWeapons.cpp
    void startFiring();
    void stopTimers();
    bool keepsFiring() const;
    void changeWeaponLabel(int ammunition);
    Vec2 nearHero(const Offset& offset) const;

    // HeroWeaponsShots.cpp
    void startShooting();
    void weaponBBScheduler();
    void makeBB();
    void weaponMissileScheduler();
    void makeWeaponMissile();
    void checkBossCollision(ScaledSprite& shot);
    void spend(ScaledSprite& shot);

    // HeroWeaponsLaser.cpp
    void startLaserAttack();
    void makeWeaponLaser(bool isFirstCycle);
    void fadeLaser();
    void endLaserAttack(bool switchBack);
    void checkNubboLaserCollision();

    Boss5Layer& fight_;
    Boss5Weapon weapon_ = Boss5Weapon::None;
    int ammunition_ = 0;
    bool attackHeld_ = false;
    /// A firing loop is under way, and a further press starts no second one.
    bool attackRunning_ = false;
    ScaledSprite* laser_ = nullptr;
    ScaledBMLabel* label_ = nullptr;
};

}  // namespace boss5
}  // namespace nubbo
