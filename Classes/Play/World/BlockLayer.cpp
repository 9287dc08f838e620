/*
 * Turns the cells of the map's grid into sprites shortly before they scroll into the window, and
 * gives them up once they have passed. Each cell's state decides this: pending cells are shown,
 * while used or passed ones stay away until a restart. In a streamed map the same fill also
 * decides when to take over the next piece and when to have another read. Resets and repairs set
 * the position first and then restart the cells, because the columns to fill follow from the
 * scroll.
 */
#include "Play/World/BlockLayer.h"

#include <algorithm>

#include "App/Loading/Sheets.h"
#include "App/Logger.h"
#include "App/SoundManager.h"
#include "Graphics/AnimationCache.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/Map/NubboMapReader.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

/// Tiles are shown this many columns right of the design canvas.
constexpr int kColumnsAhead = 20;
constexpr int kColumnsBehind = 1;
/// The next piece is read once the fill is further than this into the current one.
constexpr int kColumnsBeforeReadAhead = 20;

constexpr int kButtonZ = -1;
constexpr int kBlockZ = 0;
constexpr int kCandyZ = 2;

constexpr const char* kSheet = "Terrain/Nubbo_kit_terrain_anim.plist";
constexpr AnimationRow kAnimations[] = {
    {"ANIM_FRAGILE_EXPLODE", "Effect_terrain_block_explosion_%02d.png", 5, 0.05f},
    {"ANIM_JUMP_TILE", "Terrain_jump_%02d.png", 2, 0.05f, 1},
};

bool isDoor(const MapTile& tile) {
    return isBlockTile(tile.objectSourceID) && isDoorBlock(tile.objectSourceID);
}

// Whatever is not a block counts as a candy and goes in front, while buttons go behind the other
// blocks.
int getZ(int id) {
    if (!isBlockTile(id)) return kCandyZ;
    return isButtonBlock(id) ? kButtonZ : kBlockZ;
}

}  // namespace

void BlockLayer::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    if (list) list->emplace_back(kSheet);
}

void BlockLayer::makeAnimationCacheWithLoadedTexture() {
    addSheet(kSheet);
    AnimationCache::get().add(kAnimations);
}

void BlockLayer::Initialize(PlayScene* scene) {
    MovingLayer::Initialize(scene);
    mapLoad(false);
    fillLayer();
    // Must follow fillLayer, as it copies the sprites shown in column 0.
    extendToWindowEdge();
}

// A window wider than the canvas shows a strip left of the map, where the first column's terrain goes on, as a picture.
void BlockLayer::extendToWindowEdge() {
    for (int y = 1; const MapTile* tile = getTile(0, y); ++y) {
        if (!tile->sprite || !isBlockTile(tile->objectSourceID)) continue;
        // With tiles of 64 and a sprite at 132, pictures go to 68 and 4; the next, at -60, would
        // lie wholly outside the window. They belong to no cell, so the tests that walk the grid
        // do not meet them.
        for (float x = tile->sprite->getX() - tileSize_; x > -tileSize_ / 2; x -= tileSize_) {
            addChild(pool_.getScaledSprite(tile->object->fileName))->setPosition({x, tile->sprite->getY()});
        }
    }
}

// The old piece is kept only when moving on to the next, so that its last columns can still be
// shown and hit. The cast gives null for a missing layer, and fillLayer then does nothing.
void BlockLayer::mapLoad(bool next) {
    const auto getGrid = [this](bool ofNextPiece) {
        return dynamic_cast<TileArrayLayer*>(scene_->getTileLayer(kBlockLayerName, ofNextPiece));
    };
    grid_ = getGrid(next);
    previousBlockGrid_ = next ? getGrid(false) : nullptr;
    // If the end column were 200, the window 15 columns and a tile 64 pixels, this would be 184 *
    // 64 = 11776 plus the origin.
    if (grid_) mapEndX_ = static_cast<float>(grid_->getEndX() - 1 - kWindowColumns) * tileSize_ + mapOrigin_.x;
}

void BlockLayer::fillLayer() {
    if (!grid_) return;
    const int farColumn = getFirstColumn() + kWindowColumns + kColumnsAhead;
    const int nearColumn = getFirstColumnInWindow();
    // A column may belong to either piece, so the taller one sets the number of rows.
    const int rows = std::max(grid_->getHeight(), previousBlockGrid_ ? previousBlockGrid_->getHeight() : 0);
    for (int x = farColumn; x >= nearColumn; --x) fillColumn(x, rows);

    dropPassedTiles(kColumnsBehind);
    pullMagnetizedTiles();
    if (scene_->isInfiniteMapScreen()) paceStreaming(farColumn);
}

void BlockLayer::fillColumn(int x, int rows) {
    for (int y = 1; y <= rows; ++y) {
        MapTile* tile = getTile(x, y);
        if (!tile || tile->isEmpty()) continue;
        // A column is filled in one go, so one shown tile speaks for all.
        if (tile->state == TILE_SHOWN) return;
        if (tile->state == TILE_PENDING) showCell(*tile);
    }
}

void BlockLayer::showCell(MapTile& tile) {
    const int id = tile.objectSourceID;
    const tileObject* object = PlayManager::get()->getTileObject(id);
    if (!object) return;
    // Doors that come into range after the button was pressed are used up without ever getting a
    // sprite.
    if (doorsOpen_ && isDoor(tile)) {
        tile.state = TILE_USED;
        return;
    }

    const Ref<ScaledSprite> sprite = pool_.getScaledSprite();
    if (isAnimatedObjects(object)) {
        makeAnimObjects(sprite.get(), id);
    } else if (doorsOpen_ && isButtonBlock(id)) {
        sprite->setFrame(kPressedButtonFrame);
    } else {
        sprite->setFrame(object->fileName);
    }
    showTile(tile, *object, sprite, getZ(id));
}

// The two steps alternate through pieceSwapped_: take over a piece when the fill reaches the end
// of the current one, then ask for another. For a piece that starts at column 120, the reading
// waits until the fill is at column 141.
void BlockLayer::paceStreaming(int farColumn) {
    // Reached or passed: a fast frame may step over the end column.
    if (!pieceSwapped_ && farColumn >= grid_->getEndX()) {
        Logger::log("endX == mapTileArray->endX");
        mapLoad(true);
        scene_->updateLayersForInfiniteMap();
        pieceSwapped_ = true;
    }
    if (pieceSwapped_ && farColumn > grid_->getStartX() + kColumnsBeforeReadAhead) {
        Logger::log("endX > mapTileArray->startX");
        scene_->readMapFile(false);
        pieceSwapped_ = false;
        if (scene_->getSceneType() == SCENE_TYPE_BLITZ) {
            scene_->getNubbo()->speedUpInBlitz();
            scene_->updateMapFileNameLabel();
        }
    }
}

void BlockLayer::reset(bool next) {
    pieceSwapped_ = false;
    // Cleared before the cells restart, since showCell would otherwise leave out the doors again.
    doorsOpen_ = false;
    mapLoad(next);
    setPosition({});
    restartCellsFrom(0);
    // The strip's pictures went with all the other sprites, so they are made anew.
    extendToWindowEdge();
}

void BlockLayer::moveToRepairPoint(Vec2 point) {
    setPosition({-point.x, 0});
    restartCellsFrom(getFirstColumnInWindow());
}

// Cells left of the first column count as passed and the rest as pending, so eaten candies and
// broken blocks from there on come back. With 50, column 49 stays empty and column 50 is filled
// again.
void BlockLayer::restartCellsFrom(int firstColumn) {
    deleteAllSprites();
    for (const TileArrayLayer* grid : {previousBlockGrid_.get(), grid_.get()}) {
        if (!grid) continue;
        for (const Ref<MapTile>& tile : grid->getCells()) {
            tile->restart(tile->x < firstColumn ? TILE_PASSED : TILE_PENDING);
        }
    }
    fillLayer();
}

void BlockLayer::changeDoorState(bool open) {
    doorsOpen_ = open;
    // Walks a copy, so that the list may change while sprites are deleted. Doors not yet shown are
    // left to showCell, which reads doorsOpen_.
    for (const Ref<MapTile>& tile : std::vector(shownTiles_)) {
        if (!isDoor(*tile)) continue;
        tile->state = TILE_PASSED;
        deleteItemSprite(tile->sprite);
    }
    if (open) playSound(soundKey::attack_machine);
}

float BlockLayer::getMapHeightInPixel() const {
    return grid_ ? static_cast<float>(grid_->getHeight()) * tileSize_ : 0;
}

int BlockLayer::getMapLength() const {
    return grid_ ? grid_->getEndX() : 0;
}

// Follows from the scroll alone: at 1000.7 pixels with tiles of 64, the answer is 15.
int BlockLayer::getNubboPositionInMap(const Nubbo* /*hero*/) const {
    return static_cast<int>(std::trunc(-getX()) / tileSize_);
}

// With an end at 11776 and a dx of 100, this is true from a scroll of 11676 on. A streamed map has
// no end.
bool BlockLayer::isMapEnd(float dx) const {
    return !scene_->isInfiniteMapScreen() && -getX() >= mapEndX_ - dx;
}

}  // namespace nubbo
