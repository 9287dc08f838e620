/*
 * Walks one of the map's object lists with a cursor, handing each pending tile that comes within
 * reach to the subclass's showObject(). Loading a list rewinds the cursor, so the layer fills only
 * after the list and the tile states are set.
 */
#include "Play/World/ObjectLayer.h"

#include "App/Logger.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {

void ObjectLayer::Initialize(PlayScene* scene) {
    MovingLayer::Initialize(scene);
    mapLoad(false);
    fillLayer();
}

void ObjectLayer::mapLoad(bool next) {
    tileLayer_ = scene_->getTileLayer(mapLayerName_, next);
    nextObject_ = 0;
}

const std::vector<Ref<MapTile>>& ObjectLayer::getObjects() const {
    static const std::vector<Ref<MapTile>> none;
    return tileLayer_ ? tileLayer_->getTiles() : none;
}

void ObjectLayer::updateList() {
    // Sprites stay, and shownTiles_ keeps the old piece's tiles alive after its list is replaced.
    mapLoad(true);
    fillLayer();
}

void ObjectLayer::fillLayer() {
    const std::vector<Ref<MapTile>>& objects = getObjects();
    const int farColumn = getFarColumn();
    // Tiles must be sorted by column, since the walk stops at the first one too far right. With
    // first column 10 and 2 columns ahead, a tile at 27 is shown and one at 28 waits.
    for (; nextObject_ < objects.size() && objects[nextObject_]->x <= farColumn; ++nextObject_) {
        MapTile& tile = *objects[nextObject_];
        if (tile.state != TILE_PENDING) continue;
        if (const tileObject* object = PlayManager::get()->getTileObject(tile.objectSourceID)) {
            showObject(tile, *object);
        } else {
            Logger::log("ITEMLAYER, tile->objectSourceID", tile.objectSourceID);
            tile.state = TILE_PASSED;
        }
    }
    dropPassedTiles(reach_.columnsBehind);
}

void ObjectLayer::reset(bool next) {
    mapLoad(next);
    setPosition({});
    deleteAllSprites();
    for (const Ref<MapTile>& tile : getObjects()) tile->restart(TILE_PENDING);
    fillLayer();
}

void ObjectLayer::moveToRepairPoint(Vec2 point) {
    // The position must be set before getFirstColumn(), which derives the column from it.
    setPosition({-point.x, 0});
    deleteAllSprites();
    const int firstColumn = getFirstColumn();
    for (const Ref<MapTile>& tile : getObjects()) {
        tile->restart(tile->x >= firstColumn && returnsAfterRepair(*tile) ? TILE_PENDING : TILE_PASSED);
    }
    nextObject_ = 0;
    fillLayer();
}

}  // namespace nubbo
