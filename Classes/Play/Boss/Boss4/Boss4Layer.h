// The Metal hangs from a ram at the right, and fights in waves: a few things along the belt, and then rockets,
// its laser or a rest. Only a weight hurts it, which the magnet takes off the belt when the hero butts the switch.
#pragma once

#include "App/Loading/loaderTextureInfo.h"
#include "Play/Boss/Common/BossLayer.h"

namespace nubbo {

class Boss4Scene;

class Boss4Layer : public BossLayer {
public:
    /// The room, the crane and the boss's mount have no tags.
    enum Tag {
        kRocket = 1,
        kLaunchEffect,
        kIdleBeam,
        kLiveBeam,
        // What the belt carries.
        kWeight,
        kBomb,
        kStar,
        kLargeCandy,
        kMiddleCandy,
        kEatenItem,
        /// Whatever plays out on its own and touches nothing.
        kEffect,
    };

    // The magnet takes a weight when these two reaches, in design pixels from their middles, overlap.
    static constexpr float kMagnetReach = 82;
    static constexpr float kWeightReach = 45;

    static Ref<Boss4Layer> node() { return make<Boss4Layer>(); }

    // Boss4Animations.cpp
    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();

    /// From the press of the switch until the magnet is home again.
    bool getIsMagnetOn() const { return isMagnetOn_; }
    void turnOnMagnet();
    /// Low enough for a weight to swing past.
    bool isCrouching() const;

    void update(float seconds) override;
    /// The boss explodes where it hangs.
    void clearPlaying() override;
    // The room stays as it is behind the popups, and a repair goes on with it.
    void onGameOver() override {}
    void onStageCleared() override {}

private:
    enum Part { kLeg, kBody, kHead, kPartCount };
    enum Z {
        kBeltZ = -2,
        kBaseZ,
        kBossZ,
        kMiddleZ,
        kTopZ,
        kCeilingZ,
        kMagnetZ,
        kCarriageZ,
        kClickZ,
        kFrontZ = 10,
    };
    enum class Attack { RocketSalvo, Laser, Pause };
    enum class BeltObject { Weight, Bomb, Item };

    static bool isOnBelt(const Node& child) { return child.getTag() >= kWeight && child.getTag() <= kEatenItem; }

    // Boss4Layer.cpp
    void initBoss() override;
    void enter() override;
    void fight(float seconds) override;
    bool isFixture(const Node& child) const override;
    void playIdle() override;
    void returnToBossIdle();
    /// Plays `pattern`, with each part's number from 1 in it, and then calls `next`. Without one, it loops.
    void playOnParts(const char* pattern, void (Boss4Layer::*next)() = nullptr);
    /// Window pixels, from design pixels off the boss's centre.
    Vec2 fromBoss(Vec2 offset) const { return bossSprite_->getPosition() + offset * posScale(); }
    void followBoss();
    void shakeRoom();
    Boss4Scene& getRoom() const;

    // Boss4Waves.cpp
    void startAttack();
    void makeObject();
    void restBeforeNextWave(float extraSeconds = 0);
    static int getAttackObjectCount();
    static BeltObject getRandomObjectID();
    Tag getRandomItemID();
    static Attack getRandomAttackID();

    // Boss4Belt.cpp
    void makeBeltObject(BeltObject kind);
    ScaledSprite* makeItemSprite();
    float getBeltSpeed() const;
    void checkBombCollision(ScaledSprite* bomb);
    void pullToHero(ScaledSprite* candy);
    void checkItemCollision(ScaledSprite* item);
    void shutUpNubbo();
    void doItemEffect(ScaledSprite* sprite);

    // Boss4Rockets.cpp
    void readyRocket();
    void idleRocket();
    void shootRocket();
    void makeRocket();
    void checkRocketCollision(ScaledSprite* rocket);

    // Boss4Laser.cpp
    void readyLaser();
    void shootLaser();
    void changeLaserState(ScaledSprite* beam);
    void flushObjects();
    void returnFromLaser();
    void checkLaserCollision(ScaledSprite* beam);

    // Boss4Magnet.cpp
    void makeCrane();
    void followCarriage();
    ScaledSprite* findWeightUnderMagnet() const;
    void makeMagnet();
    void moveMagnet(bool toBoss);
    void stopMagnet(bool atBoss);
    void swingAtBoss();
    void turnOffMagnet();

    // Boss4Damage.cpp
    void hitWithWeight();
    void decreaseHP();
    void makeBossExplodeEffect();

    // The boss. Its base and its middle move with it.
    ScaledSprite* baseSprite_ = nullptr;
    ScaledSprite* middleSprite_ = nullptr;
    float bossBaseY_ = 0;
    int explosionCount_ = 0;

    // The waves.
    int objectsLeft_ = 0;
    int rocketsLeft_ = 0;
    int starCount_ = 0;

    // The crane. The last two are there only for a part of its run.
    ScaledSprite* magnetTopSprite_ = nullptr;
    ScaledSprite* magnetLine_ = nullptr;
    ScaledSprite* magnetBody_ = nullptr;
    ScaledSprite* hangingWeight_ = nullptr;
    ScaledSprite* slideEffect_ = nullptr;
    float magnetTravel_ = 0;
    bool isMagnetOn_ = false;
    bool weightCaught_ = false;
};

}  // namespace nubbo
