// What the five fights share. A fight tells its children apart by tags of its own; 0 is the boss itself.
#pragma once

#include <string_view>
#include <vector>

#include "Play/Boss/Common/BossBar.h"
#include "Play/Hero/Nubbo.h"
#include "Play/World/Box.h"
#include "Play/World/SpritePool.h"
#include "Scene/Layer.h"

namespace nubbo {

class PlayScene;

enum BossState {
    /// It comes in or changes its shape, and does not attack.
    BOSS_STATE_ENTERING,
    BOSS_STATE_FIGHTING,
    /// It explodes or leaves, and its projectiles are swept away.
    BOSS_STATE_DYING,
    BOSS_STATE_ENDED,
};

class BossLayer : public Layer {
public:
    // For the scene (BossLayer.cpp)

    void Initialize(PlayScene* scene);
    BossState getBossState() const { return bossState_; }
    bool isOver() const { return bossState_ == BOSS_STATE_DYING || bossState_ == BOSS_STATE_ENDED; }
    ScaledSprite* getBossSprite() const { return bossSprite_; }
    int getHP() const { return hp_; }

    /// A fresh fight brings the boss in. After a repair it goes on with whatever it was doing.
    void startPlaying(bool fresh);
    /// Holds the update and every action and timer in the fight, and lets them go on. A new fight is frozen.
    virtual void freeze();
    virtual void thaw();
    /// Holds what lies on the ground while a wall stops the world.
    void setHeroAtWall(bool atWall);
    /// Both come with the fight frozen. By default they sweep the projectiles away.
    virtual void onGameOver() { sweepAway(); }
    virtual void onStageCleared() { sweepAway(); }

    /// The boss is beaten: it explodes and leaves, and then the stage is cleared (BossLayerDefeat.cpp).
    virtual void clearPlaying();

    void update(float seconds) override;

protected:
    static constexpr int kBossTag = 0;
    /// For entering and leaving.
    static constexpr float kTravelSeconds = 2;
    static constexpr int kDebrisPieces = 4;

    // What a fight supplies

    /// Sets the health and builds the boss, out of sight.
    virtual void initBoss() = 0;
    /// Brings the boss in, and ends by setting the fighting state.
    virtual void enter() = 0;
    virtual void onRepaired() {}
    /// One frame of the fighting state.
    virtual void fight(float seconds) = 0;
    /// Stops what the boss's parts play, and starts their idle loops.
    virtual void playIdle() = 0;
    /// Where the beaten boss leaves to. By default it is off the right edge.
    virtual float getExitX() const;
    /// Whether a child stays through a sweep. By default only the boss and the bars do.
    virtual bool isFixture(const Node& child) const;
    /// Whether the frame's sweep takes a child away. By default it takes what is off the screen, fixtures apart.
    virtual bool hasLeft(const Node& child) const { return !isFixture(child) && isOutOfScreen(child); }
    /// The beaten boss sets off. By default its parts stand still from here on.
    virtual void onLeaving() { stopBossActions(); }
    virtual bool stopsAtWall(const Node& /*child*/) const { return false; }

    // The boss

    /// The boss is a see-through frame, for its size, with empty parts at its centre that draw it.
    void makeBossSprite(std::string_view backFrame, int partCount, int z = 0);
    void stopBossActions();
    /// Moves the boss along its height to `x`.
    void travelTo(float x, std::function<void()> onArrival);
    void makeHPBar(const Ref<BossBar>& bar, Vec2 position, int maxHP, int z = 0);
    /// Keeps the health from 0 to the bar's most, and shows it.
    void setHP(int hp);
    void removeHPBar();
    void shakeCharacter();
    /// The first and the last step of a defeat, for a boss that has its own in between (BossLayerDefeat.cpp).
    void markBeaten();
    void setEndState();

    // Projectiles and effects (BossLayerSprites.cpp)

    /// An empty sprite from the pool.
    template <class Tag>
    ScaledSprite* spawn(Tag tag, Vec2 position, int z = 0) {
        ScaledSprite* sprite = addChild(pool_.getScaledSprite(), z, tag);
        sprite->setPosition(position);
        return sprite;
    }
    /// Takes any child away; a plain sprite goes back to the pool.
    void deleteItemSprite(Node* child);
    /// Stops what the sprite does, plays an animation once, and takes the sprite away.
    void playAndDelete(ScaledSprite* sprite, std::string_view animation);
    /// Blows a sprite up, with pieces of debris whose animations are `debris` + "_1", "_2" and so on.
    void explode(ScaledSprite* sprite, int explodingTag, const char* debris, int pieces = kDebrisPieces);
    void addDebris(const Node& source, int tag, const char* debris, int pieces = kDebrisPieces);
    /// Registers four of those, from the series `frames` + "_01" to "_04".
    static void addDebrisAnimations(const char* debris, const char* frames);
    /// Sends a bullet straight off the screen, at an angle counted upwards from the right.
    static void shootAtAngle(ScaledSprite* bullet, float degrees, float pixelsPerSecond);
    /// The angle of bullet `index` in a half circle of `count`.
    static float getFanAngle(int index, int count);

    /// Removes the children that have left the screen, and shows the others to `visit`, the newest first.
    /// It ends early when the fighting does.
    void sweep(const std::function<void(Node& child)>& visit);
    void sweepAway();
    static bool isOutOfScreen(const Node& node);
    /// Carries what lies on the ground along with the world.
    void scrollWithWorld(Node& child, float seconds) const;

    // The hero (BossLayerSprites.cpp)

    /// In this layer's coordinates: the body less its margins, and the whole picture.
    Box getHeroBody() const;
    Box getHeroBox() const;
    /// The catalogue's box of an object id, around a sprite.
    static Box getObjectBox(int objectId, const Node& sprite);
    /// Has the hero touch a catalogue object. It alone decides what comes of that; true when anything did.
    bool touchHero(int objectId);
    /// The same for something that hurts, with the shake of a hit.
    bool hurtHero(int objectId = OBJECT_BOMB);

    PlayScene* playScene_ = nullptr;
    Nubbo* hero_ = nullptr;
    BossState bossState_ = BOSS_STATE_ENTERING;
    int hp_ = 0;
    ScaledSprite* bossSprite_ = nullptr;
    std::vector<Sprite*> parts_;
    BossBar* hpBar_ = nullptr;
    /// How far apart, in design pixels, the explosions on the beaten boss alternate.
    float explosionSpread_ = 70;

private:
    // BossLayerDefeat.cpp
    void addExplosion(Vec2 place);
    void makeExplodeEffect();

    SpritePool pool_;
    std::vector<Ref<Node>> swept_;
    int maxHP_ = 0;
    int explosionCount_ = 0;
    bool beaten_ = false;
    bool frozen_ = true;
};

}  // namespace nubbo
