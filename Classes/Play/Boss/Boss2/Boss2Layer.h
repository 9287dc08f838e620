// The Hunter chases from the left. Its health is its energy: each attack costs some, and each battery that the hero
// leaves lying gives some back. The batteries that the hero takes charge a shield against one bomb or zapper.
#pragma once

#include "App/Loading/loaderTextureInfo.h"
#include "Play/Boss/Common/BossChance.h"
#include "Play/Boss/Common/BossLayer.h"

namespace nubbo {

class Boss2Layer : public BossLayer {
public:
    enum Tag {
        kTargetMarker = 1,
        kRocket,
        kBullet,
        kShield,
        /// Smoke and explosions, which scroll away and touch nothing.
        kRemains,
    };

    static Ref<Boss2Layer> node() { return make<Boss2Layer>(); }

    // Boss2Animations.cpp
    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();

    void clearPlaying() override;
    void onStageCleared() override;

    // Boss2Shield.cpp
    void increaseCharge();
    /// Whether the shield took the bomb.
    bool hitWithBomb();
    /// Without the shield a zapper kills outright.
    void hitWithZapper();
    bool isOverChargeBroken() const { return overChargeBroken_; }

private:
    /// The parts' animations are numbered from 1 in this order. The right arm carries the weapons.
    enum Part { kLeftArm, kTail, kBattery, kBody, kHead, kWheel, kRightArm, kPartCount };

    // Boss2Layer.cpp
    void initBoss() override;
    void enter() override;
    void setPlayingState();
    void onRepaired() override;
    void fight(float seconds) override;
    void playIdle() override { makeBossWalkAnim(); }
    float getExitX() const override;
    bool isFixture(const Node& child) const override;
    void makeBossWalkAnim();
    void returnToBossWalk();
    void increaseHP();

    // Boss2Attacks.cpp
    void setRandomAttackInterval();
    static Tag getRandomAttackID();
    void attack();
    /// Pays for an attack and starts it on every part but the right arm. False when the boss cannot afford it.
    bool beginAttack(int cost, const char* animations);
    void shootRocket();
    void makeRocket();
    void checkRocketCollision(ScaledSprite* rocket);
    void shootBullet();
    void makeBullet();
    void checkBulletCollision(ScaledSprite* bullet);

    // Boss2Shield.cpp
    bool isOverCharged() const;
    void makeChargeBar();
    void updateChargeBar();
    void removeChargeBar();
    void makeOverCharge();
    void removeOverCharge();
    void onOverChargeRemoved(ScaledSprite* shield);
    void followHero();

    AttackClock attackClock_;
    BossBar* chargeBar_ = nullptr;
    int batteryCount_ = 0;
    bool overChargeBroken_ = false;
};

}  // namespace nubbo
