#pragma once

#include <functional>

#include "App/Loading/loaderTextureInfo.h"
#include "Play/World/ObjectLayer.h"

namespace nubbo {

/// Rubies, hidden candies, obstacles and action items. Ordinary candies belong to the block layer.
class ItemLayer2 : public ObjectLayer {
public:
    /// Its objects appear, and its mice and missiles set off, this many columns right of the window,
    static constexpr int kColumnsAhead = 10;
    /// which is this many from its left edge.
    static constexpr int kReachColumns = kWindowColumns + kColumnsAhead;

    static Ref<ItemLayer2> node() { return make<ItemLayer2>(); }
    ItemLayer2();

    // What is shown (ItemLayer2.cpp)

    void fillLayer() override;
    /// Nothing changes, not even the level, unless `on` does.
    virtual void setVisionMode(bool on, int level);
    /// The rubies on show can no longer be taken.
    virtual void removeRubys();
    /// The columns of the map's first three rubies; -1 for those it lacks.
    virtual void getRubyPosition(int* first, int* second, int* third) const;
    /// Holds the bombs and missiles that move by themselves.
    void pauseFlyingObstacles();
    void resumeObjects();

    // Contacts (ItemLayer2Contacts.cpp)

    virtual void checkObjectCollision(Nubbo* hero);
    /// For the second boss, which takes every battery that its sprite touches.
    void checkObjectCollision(const ScaledSprite& boss, const std::function<void()>& onBattery);
    virtual void checkBulletCollision(Nubbo* hero);
    /// Returns whether the laser destroyed anything.
    virtual bool checkLaserCollision(ScaledSprite* laser);
    /// Destroys the bombs around a sprite of this layer or of the block layer.
    virtual void chainExplode(ScaledSprite* origin);
    virtual void moveCandyToNubbo(Nubbo* hero, bool mini);

    // Sheets and animations (ItemAnimations.cpp)

    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list, bool blitz);
    static void makeAnimationCacheWithLoadedTexture(bool blitz);

private:
    void showObject(MapTile& tile, const tileObject& object) override;
    bool returnsAfterRepair(const MapTile& tile) const override;
    bool isRevealed(int hiddenCandyId) const { return visionMode_ && visionLevel_ >= visionLevelToSee(hiddenCandyId); }

    // ItemLayer2Contacts.cpp
    void hitBombWith(ScaledSprite* bullet, Nubbo& hero);
    bool destroyBombsIn(const Box& reach);
    void useUp(MapTile& tile, bool byWeapon);

    // ItemLayer2Looks.cpp
    bool isAnimatedObjects(const tileObject* object) const;
    /// Gives any object its look, animated or not.
    void makeAnimObjects(ScaledSprite* sprite, const tileObject* object) const;
    void showOrHideZapper(ScaledSprite* sprite, int id) const;
    static void makeObjectMoving(ScaledSprite* sprite, const tileObject* object);
    void doItemEffect(ScaledSprite* sprite, const tileObject* object, bool byWeapon);
    void explode(ScaledSprite* sprite, int id);

    bool visionMode_ = false;
    int visionLevel_ = 1;
};

}  // namespace nubbo
