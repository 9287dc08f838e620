// The hero. It stays at one x on the screen and moves only up and down; the world scrolls left by its speed.
// Lengths are in window pixels unless they are said to be design pixels.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "App/Loading/loaderTextureInfo.h"
#include "Play/Hero/CharacterLayer.h"
#include "Play/Hero/HeroParts.h"

namespace nubbo {

class MovingLayer;
class SpritePool;

class Nubbo final : public CharacterLayer {
public:
    Nubbo();
    ~Nubbo() override;

    // Setting up and running (Nubbo.cpp). The layers are set after Initialize and before the hero enters the stage.

    static Ref<Nubbo> node();
    void Initialize(PlayScene* scene, Layer* cameraLayer);
    void setBlockLayer(BlockLayer* layer) { world_.blockLayer = layer; }
    void setRepairPointLayer(ItemLayer1* layer) { world_.repairPointLayer = layer; }
    void setItemLayer(ItemLayer2* layer) { world_.itemLayer = layer; }
    void setBackGrounds(BackGrounds* layer) { world_.backGrounds = layer; }
    void setBackObjects(BackObjects* layer) { world_.backObjects = layer; }
    void setUILayer(UILayer* layer) { world_.uiLayer = layer; }

    void startNubbo();
    void pauseNubbo();
    void resumeNubbo();
    /// A full stop ends the run; the other kind only freezes it while the hero transforms.
    void stopNubbo(bool full);
    void restartNubbo();
    /// Like a restart, on the scene's next map piece.
    void startNextPlaying();
    void update(float seconds) override;

    nubboPlayingState getNubboPlayingState() const { return playingState_; }
    void setNubboPlayingState(nubboPlayingState state) { playingState_ = state; }
    lifeState getLifeState() const { return lifeState_; }
    jumpingState getJumpingState() const { return jumpingState_; }
    runningState getRunningState() const { return runningState_; }
    itemState getItemState() const { return itemState_; }
    int getHP() const { return fate_.hp; }
    int getScore() const { return haul_.score; }
    int getRubyCount() const { return haul_.rubyCount; }

    // The world (NubboWorld.cpp)

    ScaledSprite* getCharacterSprite() const override { return look_.bodySprite; }
    float getBodyMarginX() const override;
    float getBodyMarginY() const override;
    void shakeCharacter() override;
    BlockLayer* getBlockLayer() const { return world_.blockLayer; }
    /// How far the map has scrolled, in pixels and in whole tiles.
    float getCurrentMapX() const;
    int getCurrentNubboPositionInMap() const;
    /// Pushes the world back to the right, out of the hero.
    void correctionLayersX(float dx);
    void updateLayersForInfiniteMap();

    // Running (NubboRunning.cpp)

    float getCharacterVelocity() const override { return running_.velocity; }
    float getCharacterBaseVelocity() const override { return running_.baseVelocity; }
    void changeCharacterBaseVelocity(int velocity) override { running_.baseVelocity = static_cast<float>(velocity); }
    /// Where on the screen the hero runs: in design pixels, and in window pixels.
    float getNubboFixedX() const { return running_.fixedX; }
    float getRunningX() const;
    /// The ground test tells what lies under the hero.
    void applySpecialBlock(specialBlockKind kind, ScaledSprite* block);
    void speedUpInBlitz();

    // Jumping (NubboJumping.cpp)

    void setNubboJumpMode(JumpMode mode) { jumping_.jumpMode = mode; }
    /// For the move actions: the head has hit a block, or the feet the ground.
    void bumpHead();
    void stopFalling();

    // Forms (NubboForms.cpp, NubboTank.cpp)

    void changeItemState(itemState form);
    float getActionItemDuration(itemState form) const;
    bool isVisionModeOn() const { return form_.visionModeOn; }
    /// bulletHit changes this list, so walk over a copy.
    const std::vector<Ref<ScaledSprite>>& getBulletList() const { return form_.bullets; }
    void bulletHit(ScaledSprite* bullet);
    void chainExplode(ScaledSprite* origin);

    // Contacts (NubboContacts.cpp)

    /// The hero touches a map object; true when that uses it up. Null says that no candy has come for a while.
    bool doWithObjects(const tileObject* object, int column);
    /// Shows what an object was worth, at a place in the camera layer.
    void makeItemEffect(const tileObject* object, float x, float y);
    void makeCheckPointEffect();

    // Utility items (NubboItems.cpp, NubboBalloon.cpp) and the egg gunner (NubboEgg.cpp)

    void setCashItemState(int item, bool on);
    bool isCashItemOn(int item) const;
    float getMagnetRange() const { return skin_.magnetRange; }
    float getMiniMagnetRange() const { return skin_.miniMagnetRange; }
    /// A balloon over the hero suggests an item, or shows that the moment for it has passed.
    void makeUtilBalloon(int item);
    void makeUtilBalloonFail();
    void doneWithUtilBalloon(int item);
    void makeBombEgg(float y);

    // Death, repair and the goal (NubboFate.cpp)

    void makeNubboDead();
    void makeNubboInvincibleState(bool on);
    /// Where the body shall stand after a repair, in the block layer. Here and now is getCurrentMapX() + getRunningX().
    void setLastRepairPoint(float x, float y);
    bool isRepairAvailable() const;
    void repairNubbo();
    void endNubbo();

    // Animations (HeroAnimations.cpp)

    static void getAnimCacheTextureList(bool endless, bool fifthBoss, std::vector<loaderTextureInfo>* list,
                                        bool credits);
    static void makeAnimationCacheWithLoadedTexture(bool endless, bool fifthBoss, bool credits);
    /// The skin's own sheets are in its pack, outside the list: their pictures start decoding beside the listed ones,
    /// so that building the animations only uploads them.
    static void prepareSkinSheets(bool endless, bool credits);

private:
    enum class Reset { Fresh, FromCheckpoint };

    // Nubbo.cpp
    void onEnter() override;
    void resetNubbo(Reset reset);
    void halt();
    bool isDead() const { return lifeState_ == LIFE_DEAD; }
    /// Whether the update has nothing to do, which may come about in the middle of one.
    bool isOutOfAction() const;
    void checkWeaponsAndMagnet();
    void showStateOnHud();
    void showPositionOnHud();

    // NubboWorld.cpp
    std::vector<MovingLayer*> getWorldLayers() const;
    void startLayers();
    /// After a halt.
    void continueLayers();
    /// At a wall the layers go on filling, and only stop moving.
    void stopLayers(bool atWall);
    void resetLayers(bool nextPiece);
    void moveLayersToRepairPoint();
    void prepareCamera();
    void moveCameraWithNubbo();

    // NubboInput.cpp
    void onTouchesBegan(Touches touches) override;
    void onTouchesEnded(Touches touches) override;
    void onTouchesCancelled(Touches touches) override { onTouchesEnded(touches); }
    void pressJump(int touchId);
    void releaseJump();
    void pressAction(int touchId);
    void releaseAction();
    void stopTakingTouches();

    // NubboRunning.cpp
    void takePaceOfScene();
    /// When smooth, the speed changes at once by as much as its target; otherwise it approaches the new target.
    void calcNubboVelocity(bool smooth);
    void approachTargetVelocity();
    void runOn(float seconds);
    void changeRunningState(runningState state);
    void leaveJumpTile();
    void takeSpeedUp();
    void accelObjectScheduler();
    void accelObjectRemoveScheduler();

    // NubboJumping.cpp
    void calcJumpVariables();
    void stepVertically();
    void stepFlight();
    bool canFly() const;
    void startJump();
    void rise(const hero::JumpPhase& phase, void (Nubbo::*next)());
    void callFinishJump();
    void finishJump(const hero::JumpPhase& phase);
    void onJumpEnd();
    void startFalling();
    void startFlying();
    void startGliding();
    void stopVerticalMoves();
    void changeJumpingState(jumpingState state);

    // NubboForms.cpp
    void playTransformEffect(itemState form);
    void applyItemStateSelector(itemState form, const std::vector<ScaledSprite*>& pieces);
    void stopTransformBoost();
    void applyItemState(itemState form);
    float getActionItemCooltime(itemState form) const;
    void actionItemDurationTimer();
    void actionItemCoolTimer() { form_.ready = true; }
    void updateDurationLabel();
    void refreshDurationLabelPosition();
    void startActionItemEffect();
    void stopActionItemEffect(bool full);
    void startRocketBoost();
    void toggleVision();
    void setVisionMode(bool on, bool instant);

    // NubboTank.cpp
    void shootTank();
    void makeMuzzleEffect();
    void makeBullet();
    void makeLaser();
    void bulletSelfDestruct(ScaledSprite* bullet) { bulletHit(bullet); }
    void checkNubboLaserCollision(ScaledSprite* laser, bool first);

    // NubboContacts.cpp
    bool takeForm(itemState form);
    bool eatCandy(int id);
    bool eatRuby(int column);
    bool touchHazard(const tileObject* object);
    bool canBeHurt() const;
    void countTotalScore(int points);
    void checkRubyEat(int column);
    void hitWithObjects(int id);

    // NubboItems.cpp
    void readSkinPowers();
    hero::Particles showItemUsed(int item);
    void setHP(int hp);
    void healTo(int hp);
    void startSkinBonusCashItem(int item);
    void stopSkinBonusCashItem();
    void skinBonusCashItemScheduler() { stopSkinBonusCashItem(); }
    void makeHealBySkinBonus();
    void startRepairBonus();
    void stopRepairBonus();
    void repairBonusScheduler() { stopRepairBonus(); }
    void startSkinParticle();
    void placeSkinParticle();

    // NubboBalloon.cpp
    void popUpBalloon(float holdSeconds);
    void refreshUtilBalloonPosition();
    void removeUtilBalloon();

    // NubboEgg.cpp
    void makeEggShoot(ScaledSprite* egg, int shotsFired);
    void makeEggBullet(Vec2 position);
    void removeEggBullet(ScaledSprite* bullet);
    void checkEggBulletCollision();
    bool checkEggLaserCollision(ScaledSprite* laser);

    // NubboFate.cpp
    void checkPit();
    void makeNubboBlink();
    void makeNubboBlinkEnd();
    void playDeadAnimation();
    void onDeadAnimationEnd();
    void playRepairEffect(float y);
    void removeRepairEffect();
    void makeEndingCandy();
    void makeFadeLayer();
    void clearPlayingCaller();

    // NubboLook.cpp
    void makeDefaultSprite();
    std::array<Sprite*, 4> getBodyParts() const;
    void makeAnimNubboStanding();
    void makeAnimNormalBody();
    void makeAnimHead();
    void makeAnimOuter();
    void makeAnimNormalFlyingBody();
    void makeAnimNormalFlyingHead();
    void makeAnimLanding();
    void makeAnimTakeOff();
    void makeAnimFlightStart();
    void changeFrameAnimation(jumpingState from, jumpingState to);
    /// To the present form.
    void changeFrameAnimation();
    void changeEatingAnimation(bool eating);
    void setGhostly(bool ghostly);

    // NubboEffects.cpp
    /// A pooled sprite on this layer, at an offset in design pixels from the body.
    ScaledSprite* addEffect(Vec2 offset, int z);
    ScaledSprite* addEffectAt(Vec2 position, int z);
    /// Plays an animation once on an effect sprite, and then puts the sprite back in the pool. Gives its seconds.
    float playOnce(ScaledSprite* effect, std::string_view animation);
    void removeEffectSprite(ScaledSprite* effect);
    void removeAllEffects();
    void makeDustEffect(std::string_view animation, Vec2 offset = {});
    void makeAttachedEffect(std::string_view animation, Vec2 offset);
    void makeAnimLandingEffect();
    void makeAnimJumpingEffect();
    void makeAnimRunningEffect();
    void makeAnimCrashEffect();
    void makeAnimExMarkEffect();
    void makeAnimQMarkEffect();
    /// A particle system of that type at a sprite, by default the body.
    hero::Particles makeParticles(int type, bool follow, ScaledSprite* at = nullptr);
    static void stopParticles(hero::Particles& particles);

    nubboPlayingState playingState_ = NUBBO_STATE_READY;
    lifeState lifeState_ = LIFE_DEAD;
    jumpingState jumpingState_ = JUMPING_GROUND;
    runningState runningState_ = RUNNING_RUN;
    itemState itemState_ = ITEM_STATE_NORMAL;

    hero::Surroundings world_;
    hero::CameraBand band_;
    hero::Input input_;
    hero::Running running_;
    hero::Jumping jumping_;
    hero::Form form_;
    hero::Haul haul_;
    hero::Fate fate_;
    hero::Items items_;
    hero::SkinPowers skin_;
    hero::Look look_;
    std::array<int, kRubiesPerStage> rubyColumns_{};
    std::vector<ScaledSprite*> eggBullets_;
    std::unique_ptr<SpritePool> effectPool_;
};

}  // namespace nubbo
