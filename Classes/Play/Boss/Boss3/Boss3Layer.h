// Neko cannot be hurt: the hero wins by lasting to the end of the map. Her magic comes in two colours, and only the one
// that can be seen hurts: green with night vision off, white with it on. Now and then she forbids jumping.
#pragma once

#include <optional>
#include <string>

#include "App/Loading/loaderTextureInfo.h"
#include "Play/Boss/Common/BossChance.h"
#include "Play/Boss/Common/BossLayer.h"

namespace nubbo {

class Boss3Layer : public BossLayer {
public:
    /// Each white tag directly follows its green one. What is spent has hit the hero or burst, and hurts no more.
    enum Tag {
        kGreenWall = 1,
        kWhiteWall,
        kSpentGreenWall,
        kSpentWhiteWall,
        kGreenBall,
        kWhiteBall,
        kSpentGreenBall,
        kSpentWhiteBall,
        kGreenSmash,
        kWhiteSmash,
        kSpentGreenSmash,
        kSpentWhiteSmash,
        kDebuffMark,
        kDebuffSparkle,
    };
    enum class Attack { Ball, Wall, Smash };

    static Ref<Boss3Layer> node() { return make<Boss3Layer>(); }

    // Boss3Animations.cpp
    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();

    // Boss3Layer.cpp
    void update(float seconds) override;
    /// She stops attacking, and leaves as soon as she is idle. The stage is cleared by the hero's goal.
    void clearPlaying() override;
    void onGameOver() override;
    void onStageCleared() override;
    /// From its wind-up until she is idle again.
    std::optional<Attack> getAttack() const { return attack_; }
    bool isWhiteVariant() const { return whiteVariant_; }
    bool isDebuffOn() const { return debuffOn_; }
    bool isNubboHitByNeko() const { return nubboHitByNeko_; }

    // Boss3Projectiles.cpp
    void setVisionMode(bool on);
    static bool isWhite(const Node& projectile) { return projectile.getTag() % 2 == 0; }

    /// In window pixels a second (Boss3Walls.cpp).
    static float getWallSpeed();

private:
    /// The parts' animations are numbered from 1 in this order. The left arm holds the staff, and times every move.
    enum Part { kRightArm, kStand, kBody, kHead, kLeftArm, kEffect, kPartCount };
    enum class NekoMode { Idle, Aiming, Attacking };

    /// In design pixels.
    static constexpr Vec2 kFightingPlace{846, 384};
    static constexpr int kMagicZ = 1;

    // Boss3Layer.cpp
    void initBoss() override;
    void enter() override;
    void setPlayingState();
    void onRepaired() override;
    void keepHeight();
    void fight(float seconds) override;
    void attack();
    static Attack getRandomAttackID();
    void setRandomAttackInterval();
    bool isFixture(const Node& child) const override;
    void removeBoss();
    void setEndState();

    // Boss3Animations.cpp
    void playIdle() override { makeBossAnimIdle(); }
    void makeBossAnimIdle();
    void returnToBossIdle();
    /// Plays "WARP" or "RETURN", which have no effect part.
    void playPose(const char* pose, std::function<void()> then);
    /// Has every part but the left arm play a pose's animations with these endings, one after another.
    void accompany(const char* pose, std::initializer_list<const char*> endings);
    /// The left arm's steps in casting a spell: up to and past its `release`, and back to rest.
    static Ref<Action> castSpell(std::function<void()> release);
    static Ref<Action> lowerStaff();

    // Boss3Projectiles.cpp
    ScaledSprite* spawnProjectile(Tag green, bool white, Vec2 position);
    /// The name of a projectile's animation, from a pattern in which "%s" is its colour.
    static std::string inColourOf(const Node& projectile, const char* pattern);
    /// Whether it touches the hero, and the hero is hurt by it.
    bool hits(const Node& projectile);
    static void spend(Node& projectile);

    // Boss3Balls.cpp
    void targetToShootBall();
    void shootBall();
    void makeBall();
    void shootSecondBall();
    void makeSecondBall();
    void finishBallAttack();
    void launchBall();
    void moveBall(ScaledSprite* ball);
    void ballSelfDestruct(ScaledSprite* ball);
    void checkBallCollision(ScaledSprite* ball);
    void doItemEffect(ScaledSprite* ball);

    // Boss3Walls.cpp
    void shootWall();
    void makeWall();
    void makeSecondWall();
    void raiseWall(bool white);
    static void moveWall(ScaledSprite* wall);
    void checkWallCollision(ScaledSprite* wall);

    // Boss3Smash.cpp
    void warp();
    void shootSmash();
    void makeSmash();
    void returnFromSmash();
    void checkSmashCollision(ScaledSprite* smash);

    // Boss3Debuff.cpp
    void countToDebuff();
    void setRandomDebuffInterval() { debuffCounter_ = 0; }
    void makeDebuff();
    void makeFlyingDebuff();
    void makeHeadupDebuff();
    void removeDebuff();

    AttackClock attackClock_;
    std::optional<Attack> attack_;
    NekoMode nekoMode_ = NekoMode::Idle;
    bool idleShown_ = false;
    bool whiteVariant_ = false;
    bool nubboHitByNeko_ = false;

    bool debuffOn_ = false;
    int debuffCounter_ = 0;
    /// How many marks have come up round the hero's head.
    std::size_t headupStep_ = 0;
};

}  // namespace nubbo
