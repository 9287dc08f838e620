// Pink's flying machine. When its health first runs out it sheds its armour, and what is left fights on at full health.
// This class is the machine's body and the field on which everything flies. The hero's weapons, the boss's attacks
// and the dropped items are classes of their own, which put their sprites here.
#pragma once

#include "App/Loading/loaderTextureInfo.h"
#include "Play/Boss/Boss5/Attacks/AttackCycle.h"
#include "Play/Boss/Boss5/Drops.h"
#include "Play/Boss/Boss5/HeroWeapons.h"
#include "Play/Boss/Common/BossLayer.h"

namespace nubbo {

class Boss5Layer : public BossLayer {
public:
    enum class Phase { First, Second };
    /// What leads the second phase's body: its resting height, the hero's height, or the gun run's own moves.
    enum class AttackMode { Idle, Missiles, Gun };

    static Ref<Boss5Layer> node() { return make<Boss5Layer>(); }

    // Boss5Animations.cpp
    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();

    Phase getPhase() const { return phase_; }
    bool isFighting() const { return bossState_ == BOSS_STATE_FIGHTING; }
    bool isPanelExplode() const { return attacks_->getPanels().isPanelExplode(); }
    Nubbo& getHero() const { return *hero_; }
    boss5::HeroWeapons& getWeapons() const { return *weapons_; }
    boss5::AttackCycle& getAttacks() const { return *attacks_; }
    boss5::Drops& getDrops() { return drops_; }
    const boss5::Drops& getDrops() const { return drops_; }

    void onGameOver() override;
    void onStageCleared() override;
    void clearPlaying() override;
    void update(float seconds) override;

    // The body (Boss5Layer.cpp)

    Box getPinkBox() const;
    /// False when the hit counts for nothing, and for the one that ends the fight.
    /// A hit that ends a phase takes every projectile away, the caller's too.
    bool hitWithAttack(int damage);
    /// In window pixels, from an offset in design pixels.
    Vec2 nearBoss(Vec2 offset) const { return bossSprite_->getPosition() + offset * posScale(); }
    /// Plays an animation on every part over its idle loop, and then calls back. `%d` stands for the part's number.
    void playParts(const char* animations, std::function<void()> onEnd);
    void returnToBossIdle();
    AttackMode getAttackMode() const { return attackMode_; }
    void setAttackMode(AttackMode mode) { attackMode_ = mode; }

    // The field (Boss5LayerField.cpp)

    /// A sprite that loops an animation, and one that plays it once and goes.
    ScaledSprite* launch(boss5::Tag tag, std::string_view animation, Vec2 position, int z = 0);
    void addEffect(boss5::Tag tag, std::string_view animation, Vec2 position, int z = 0);
    /// Makes a sprite harmless, and ends it with that animation.
    void doItemEffect(ScaledSprite* sprite, std::string_view animation, boss5::Tag remains = boss5::kRemains);
    /// The same with the big explosion, which shakes the field.
    void blowUp(ScaledSprite* sprite, boss5::Tag remains = boss5::kRemains);
    /// True when the sprite has hurt the hero.
    bool checkHeroCollision(const Node& sprite);
    /// Flies left by `velocity` a frame, and closes a share of the height to the hero while that is still ahead.
    void homeIn(Node& sprite, float velocity, float share) const;
    Vec2 getHeroPosition() const { return hero_->getCharacterSprite()->getPosition(); }

    using BossLayer::addDebris;
    using BossLayer::deleteItemSprite;
    using BossLayer::getHeroBody;
    using BossLayer::getObjectBox;
    using BossLayer::isOutOfScreen;
    using BossLayer::playAndDelete;
    using BossLayer::shootAtAngle;
    using BossLayer::spawn;
    using BossLayer::touchHero;

private:
    // Boss5Layer.cpp
    void initBoss() override;
    void enter() override;
    void setPlayingState();
    void startFighting();
    void onRepaired() override;
    void playIdle() override { makeBossAnimIdle(); }
    void makeBossAnimIdle();
    void onLeaving() override;
    int getPartCount() const;
    Vec2 getBarPosition() const;
    void flashParts();
    void leadBody();

    // Boss5LayerPhaseChange.cpp
    void changePhase();
    void playRemoveParts();
    void removeParts();
    void makeWreckExplosion();
    void playTransform();
    void setPlayingState2();

    // Boss5LayerField.cpp
    void fight(float seconds) override;
    void stepSprite(ScaledSprite& sprite, float seconds);
    bool isFixture(const Node& child) const override;
    bool hasLeft(const Node& child) const override;
    void clearField();

    /// In design pixels.
    static constexpr Vec2 kFirstPhasePlace{828, 347};
    static constexpr Vec2 kSecondPhasePlace{781, 385};

    Phase phase_ = Phase::First;
    AttackMode attackMode_ = AttackMode::Idle;
    /// The pieces yet to fall in the phase change, the next one last.
    std::vector<ScaledSprite*> armour_;

    boss5::HeroWeapons* weapons_ = nullptr;
    boss5::AttackCycle* attacks_ = nullptr;
    boss5::Drops drops_{*this};
};

}  // namespace nubbo
