// The Pink rides a board at the right and drops bombs for the world to carry to the hero. The tank hurts it directly,
// or by setting a blue bomb off; a red bomb bursts back at the hero, and may leave a ruby.
#pragma once

#include "App/Loading/loaderTextureInfo.h"
#include "Play/Boss/Common/BossChance.h"
#include "Play/Boss/Common/BossLayer.h"

namespace nubbo {

class Boss1Layer : public BossLayer {
public:
    enum Tag {
        kBlackBomb = 1,
        kBlueBomb,
        kRedBomb,
        kBlueBullet,
        kRedBullet,
        kBombInHand,
        kStar,
        /// Whatever plays out on the ground and touches nothing.
        kRemains,
    };

    static Ref<Boss1Layer> node() { return make<Boss1Layer>(); }

    // Boss1Animations.cpp
    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();

    static bool isBombOnGround(const Node& child) { return child.getTag() >= kBlackBomb && child.getTag() <= kRedBomb; }
    /// The rubies dropped so far.
    int getStarCount() const { return starCount_; }
    bool isBlueBombExplode() const { return blueBombExploded_; }
    /// Answers true for a hit only with `shake`, which is set in the beam's first frame.
    bool checkNubboLaserCollision(ScaledSprite* laser, bool shake);
    void onStageCleared() override;

private:
    enum Part { kBoard, kBody, kHead, kPartCount };

    // Boss1Layer.cpp
    void initBoss() override;
    void enter() override;
    void setPlayingState();
    void onRepaired() override;
    void fight(float seconds) override;
    void playIdle() override;
    bool stopsAtWall(const Node& child) const override;
    void returnToBossWalk();
    /// False also for the hit that beats the boss.
    bool hitWithBullet(float damage);
    void makeBossBlink();
    void makeBossBlinkEnd();
    void checkBossCollision();

    // Boss1Bombs.cpp
    void setRandomBombInterval();
    static Tag getRandomBombID();
    void throwBomb();
    void makeBomb(ScaledSprite* inHand, Tag kind);
    void checkBombCollision(ScaledSprite* bomb);
    void doItemEffect(ScaledSprite* bomb, bool byWeapon);
    void makeBullet(Vec2 position, Tag bombKind);
    void checkBlueBulletCollision(ScaledSprite* bullet);
    void checkRedBulletCollision(ScaledSprite* bullet);
    void makeStar(Vec2 position);
    void checkStarCollision(ScaledSprite* star);
    void finish(ScaledSprite* sprite, std::string_view animation);

    /// In window pixels, from `leftReach` to `rightReach` design pixels right of the boss's centre.
    Box getBossBox(float leftReach, float rightReach) const;

    AttackClock throwClock_;
    /// While set, the boss takes no damage.
    bool hitGuard_ = false;
    bool blueBombExploded_ = false;
    int starCount_ = 0;
};

}  // namespace nubbo
