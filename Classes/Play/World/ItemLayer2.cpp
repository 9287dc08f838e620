/*
 * Decides how the items and obstacles of a stage appear, change with night vision and come back
 * after a repair. A tile gets its look, its place and its motion in showObject, and from then on
 * the shared list of shown tiles is what the other methods walk. The vision state kept here
 * governs both the look of hidden candies and whether the magnet can pull them.
 */
#include "Play/World/ItemLayer2.h"

#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/Map/NubboMapReader.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {

ItemLayer2::ItemLayer2() : ObjectLayer(kItemLayer2Name, {.columnsAhead = kColumnsAhead, .columnsBehind = 1}) {}

void ItemLayer2::fillLayer() {
    ObjectLayer::fillLayer();
    pullMagnetizedTiles();
}

void ItemLayer2::showObject(MapTile& tile, const tileObject& object) {
    // At the limit a ruby is used up without ever getting a sprite.
    if (object.id == OBJECT_RUBY && scene_->getNubbo()->getRubyCount() >= kRubiesPerStage) {
        tile.state = TILE_USED;
        return;
    }
    const Ref<ScaledSprite> sprite = pool_.getScaledSprite();
    // The look comes first because showTile places the sprite by its size, and the motion last
    // because it starts from that place.
    makeAnimObjects(sprite.get(), &object);
    showTile(tile, object, sprite);
    makeObjectMoving(sprite.get(), &object);
}

void ItemLayer2::setVisionMode(bool on, int level) {
    if (on == visionMode_) return;
    visionMode_ = on;
    visionLevel_ = level;
    for (const Ref<MapTile>& tile : shownTiles_) {
        if (tile->state != TILE_SHOWN) continue;
        if (isHiddenCandy(tile->objectSourceID)) makeAnimObjects(tile->sprite, tile->object);
        showOrHideZapper(tile->sprite, tile->objectSourceID);
    }
}

// A boss fight goes on from where the hero fell, with all it had. A battery that came back would feed the boss, and a
// ruby would count twice.
bool ItemLayer2::returnsAfterRepair(const MapTile& tile) const {
    const bool countsOnce = tile.objectSourceID == OBJECT_BATTERY || tile.objectSourceID == OBJECT_RUBY;
    // A battery or ruby that merely scrolled past in a boss scene stays away too, since
    // dropPassedTiles overwrites TILE_USED with TILE_PASSED.
    return !scene_->isBossScene() || !countsOnce || tile.state == TILE_SHOWN || tile.state == TILE_PENDING;
}

void ItemLayer2::removeRubys() {
    for (const Ref<MapTile>& tile : shownTiles_) {
        if (tile->objectSourceID == OBJECT_RUBY) tile->state = TILE_USED;
    }
}

void ItemLayer2::getRubyPosition(int* first, int* second, int* third) const {
    auto tile = getObjects().begin();
    const auto end = getObjects().end();
    // The search goes on from the last find: rubies in columns 12 and 40 give 12, 40 and -1.
    for (int* column : {first, second, third}) {
        while (tile != end && (*tile)->objectSourceID != OBJECT_RUBY) ++tile;
        *column = tile == end ? -1 : (*tile++)->x;
    }
}

void ItemLayer2::pauseFlyingObstacles() {
    for (const Ref<MapTile>& tile : shownTiles_) {
        if (isFlyingBomb(tile->objectSourceID)) tile->sprite->pause();
    }
}

void ItemLayer2::resumeObjects() {
    for (const Ref<Node>& child : getChildren()) child->resume();
}

}  // namespace nubbo
