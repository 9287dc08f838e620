#pragma once

#include <string_view>
#include <vector>

#include "Play/PlayManager/Map/MapTile.h"
#include "Play/World/Box.h"
#include "Play/World/SpritePool.h"
#include "Scene/Layer.h"

namespace nubbo {

class Nubbo;
class PlayScene;

/// A layer of the world. It scrolls left by the hero's speed, and has sprites only for what is near the window.
/// The hero schedules its update. A layer whose scene has no map shows nothing and touches nothing.
class MovingLayer : public Layer {
public:
    /// Before the layer is attached, and after the scene has its hero.
    virtual void Initialize(PlayScene* scene);

    /// A layer that does not move still fills.
    virtual void setMovingState(bool moving) { moving_ = moving; }
    virtual void moveMap(float dx) { moveBy({-dx, 0}); }
    /// Shows what has come near the window, and takes away what has left it.
    virtual void fillLayer() {}
    void update(float seconds) override;
    const std::vector<Ref<MapTile>>& getShownTiles() const { return shownTiles_; }

    /// Takes this layer's part of the scene's map; with `next`, of the piece that follows.
    virtual void mapLoad(bool /*next*/) {}
    /// Back to the start of the map, with everything in its place again.
    virtual void reset(bool /*next*/) {}
    /// To the scroll `point.x`, with everything from there on in its place again.
    virtual void moveToRepairPoint(Vec2 /*point*/) {}

    /// What a candy does while it pops.
    static Ref<Action> riseOfEatenCandy();

protected:
    /// The columns that the design canvas shows.
    static constexpr int kWindowColumns = 15;

    /// The part of the hero's speed at which the layer scrolls.
    virtual float getSpeedFactor() const { return 1; }

    // Where things are, in this layer's coordinates.

    /// The column at the left edge of the design canvas.
    int getFirstColumn() const { return static_cast<int>(-getX() / tileSize_); }
    /// The same for the window, which may be wider.
    int getFirstColumnInWindow() const;
    /// In tiles from the map's corner, which lies at the corner of the design canvas.
    float toColumn(float x) const { return (x - mapOrigin_.x) / tileSize_; }
    float toRow(float y) const { return (y - mapOrigin_.y) / tileSize_; }
    Vec2 getHeroPosition() const;
    Box getHeroBox() const;
    Box getHeroBoxInWholePixels(float marginX, float marginY) const;
    static Box getBox(const MapTile& shownTile);

    // The tiles that have sprites.

    /// Adds a sprite that has its look already, with its lower-left corner on the tile's.
    void showTile(MapTile& tile, const tileObject& object, const Ref<ScaledSprite>& sprite, int z = 0);
    MapTile* findTileOf(const ScaledSprite* sprite) const;
    /// Puts a sprite back in the pool, and parts it from its tile if it has one.
    void deleteItemSprite(ScaledSprite* sprite);
    void deleteAllSprites();
    /// Takes away the tiles whose sprites end more than `slackColumns` left of the window.
    void dropPassedTiles(int slackColumns);
    void pullMagnetizedTiles();

    // Effects that the layers share.

    static void playForever(ScaledSprite& sprite, std::string_view animation);
    void playAndDelete(ScaledSprite* sprite, std::string_view animation);
    void playCandyEaten(ScaledSprite* sprite, const tileObject* object);
    /// Has the hero show what the object was worth.
    void showWorth(const ScaledSprite& sprite, const tileObject* object);

    PlayScene* scene_ = nullptr;
    SpritePool pool_;
    /// In the order they were shown. A tile that is used up stays until its sprite goes.
    std::vector<Ref<MapTile>> shownTiles_;
    /// In window pixels.
    float tileSize_ = kTileSize;
    Vec2 mapOrigin_;

private:
    bool moving_ = false;
};

}  // namespace nubbo
