#pragma once

#include "App/Loading/loaderTextureInfo.h"
#include "Play/PlayManager/Map/TileArrayLayer.h"
#include "Play/World/MovingLayer.h"

namespace nubbo {

/// The map's grid: terrain and ordinary candies. In a streamed map it also sets the pace of the streaming.
class BlockLayer : public MovingLayer {
public:
    static Ref<BlockLayer> node() { return make<BlockLayer>(); }

    // Filling (BlockLayer.cpp)

    void Initialize(PlayScene* scene) override;
    void fillLayer() override;
    void mapLoad(bool next) override;
    void reset(bool next) override;
    /// Doors that were opened stay open.
    void moveToRepairPoint(Vec2 point) override;
    void changeDoorState(bool open);

    virtual float getMapHeightInPixel() const;
    /// How far the map has scrolled.
    virtual float getMapX() const { return -getX(); }
    /// In columns.
    virtual int getMapLength() const;
    virtual int getNubboPositionInMap(const Nubbo* hero) const;
    /// Whether the map's end is at most `dx` beyond the window.
    virtual bool isMapEnd(float dx) const;

    // Terrain (BlockLayerCollisions.cpp). A test that is true has moved the hero, or the world, out of the contact.

    virtual bool checkTopCollision(Nubbo* hero);
    virtual bool checkBottomCollision(Nubbo* hero);
    virtual bool checkRightCollision(Nubbo* hero);
    virtual bool checkRightCollision(Nubbo* hero, ScaledSprite* block);

    // Weapons (BlockLayerWeapons.cpp)

    virtual void checkBulletCollision(Nubbo* hero);
    /// Returns whether the laser broke anything.
    virtual bool checkLaserCollision(ScaledSprite* laser);
    /// Breaks the fragile blocks around a sprite of this layer or of the item layer.
    virtual void chainExplode(ScaledSprite* origin);

    // Candies (BlockLayerCandies.cpp)

    virtual void checkCandyCollision(Nubbo* hero);
    virtual void moveCandyToNubbo(Nubbo* hero, bool mini);
    static bool isAnimatedObjects(const tileObject* object);
    /// Starts the animation of a candy that has one.
    static void makeAnimObjects(ScaledSprite* sprite, int kind);

    // The sheet of the blocks that move (BlockLayer.cpp)

    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();

private:
    static constexpr const char* kPressedButtonFrame = "Terrain_button_01.png";

    /// Whole numbers from `first` to `last`, in the direction of `step`.
    struct Sweep {
        int first;
        int last;
        int step;

        bool includes(int index) const { return (last - index) * step >= 0; }
    };
    static Sweep sweepUp(float from, float to) { return {static_cast<int>(from), static_cast<int>(to), 1}; }
    static Sweep sweepDown(float from, float to) { return {static_cast<int>(from), static_cast<int>(to), -1}; }

    enum class Pieces { Both, CurrentOnly };

    /// `y` counts from 1, like a tile's own.
    MapTile* getTile(int x, int y, Pieces pieces = Pieces::Both) const {
        MapTile* tile = grid_ ? grid_->getMapTile(x, y - 1) : nullptr;
        if (tile || pieces == Pieces::CurrentOnly || !previousBlockGrid_) return tile;
        return previousBlockGrid_->getMapTile(x, y - 1);
    }

    /// Visits the shown tiles of an area, column by column, and stops at the first for which `visit` is true.
    template <class Visit>
    MapTile* findShownTile(Sweep columns, Sweep rows, Pieces pieces, Visit visit) const {
        for (int x = columns.first; columns.includes(x); x += columns.step) {
            for (int y = rows.first; rows.includes(y); y += rows.step) {
                MapTile* tile = getTile(x, y, pieces);
                if (tile && tile->state == TILE_SHOWN && visit(*tile)) return tile;
            }
        }
        return nullptr;
    }
    template <class Visit>
    void forEachShownTile(Sweep columns, Sweep rows, Pieces pieces, Visit visit) const {
        findShownTile(columns, rows, pieces, [&](MapTile& tile) {
            visit(tile);
            return false;
        });
    }

    // BlockLayer.cpp
    void fillColumn(int x, int rows);
    void extendToWindowEdge();
    void showCell(MapTile& tile);
    void paceStreaming(int farColumn);
    void restartCellsFrom(int firstColumn);

    // BlockLayerCollisions.cpp
    /// The hero's box in whole pixels, less the margins.
    Box getHeroBody(const Nubbo& hero, float marginY) const;
    Sweep getColumnsAround(const Box& body) const;
    template <class Hits>
    MapTile* findBlockInRows(const Box& body, int firstY, int secondY, Hits hits) const;
    bool isWallAt(const MapTile& block, Nubbo* hero);

    // BlockLayerWeapons.cpp
    void hitBlockWith(ScaledSprite* bullet, Nubbo& hero);
    /// `reach` is in tiles.
    bool breakFragileBlocks(Vec2 centre, Vec2 reach);
    void doFragileEffect(ScaledSprite* sprite);

    // BlockLayerCandies.cpp
    void doItemEffect(ScaledSprite* sprite, const tileObject* object);

    Ref<TileArrayLayer> grid_;
    /// The piece before, whose end is still in the window.
    Ref<TileArrayLayer> previousBlockGrid_;
    /// The scroll at which the map ends.
    float mapEndX_ = 0;
    bool doorsOpen_ = false;
    int framesWithoutCandy_ = 0;
    /// A piece has been taken over, and the one after it is not yet being read.
    bool pieceSwapped_ = false;
};

}  // namespace nubbo
