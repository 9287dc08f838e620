#pragma once

#include <cstddef>

#include "Play/PlayManager/Map/TileLayer.h"
#include "Play/World/MovingLayer.h"

namespace nubbo {

/// A world layer that shows one of the map's lists of objects, which it walks from left to right.
class ObjectLayer : public MovingLayer {
public:
    void Initialize(PlayScene* scene) override;
    void fillLayer() override;
    void mapLoad(bool next) override;
    void reset(bool next) override;
    void moveToRepairPoint(Vec2 point) override;
    /// Goes on with the objects of the piece that the block layer has just taken over. What shows already stays.
    virtual void updateList();

protected:
    struct Reach {
        /// Objects appear this many columns right of the design canvas.
        int columnsAhead;
        /// And go this many columns left of the window.
        int columnsBehind;
    };

    ObjectLayer(const char* mapLayerName, Reach reach) : mapLayerName_(mapLayerName), reach_(reach) {}

    /// The object has come within reach.
    virtual void showObject(MapTile& tile, const tileObject& object) = 0;
    /// Whether an object right of a repair point is put back in its place.
    virtual bool returnsAfterRepair(const MapTile& /*tile*/) const { return true; }

    /// The last column whose objects are shown.
    int getFarColumn() const { return getFirstColumn() + kWindowColumns + reach_.columnsAhead; }
    const TileLayer* getTileLayer() const { return tileLayer_.get(); }
    /// All those of the current map, whatever their state.
    const std::vector<Ref<MapTile>>& getObjects() const;

private:
    const char* mapLayerName_;
    Reach reach_;
    Ref<TileLayer> tileLayer_;
    /// The first object that the fill has not dealt with.
    std::size_t nextObject_ = 0;
};

}  // namespace nubbo
