#include <algorithm>

#include "App/ScreenMetrics.h"
#include "Play/Hero/Nubbo.h"
#include "Play/World/BlockLayer.h"

namespace nubbo {
namespace {

/// Blocks this many columns to either side of the hero are tested, since a block may be wider than its tile.
constexpr float kColumnSlack = 2;
/// The cloud item's floor, in design pixels: a little above the lowest row of blocks.
constexpr float kCloudFloor = 2 * kTileSize + 4;

/// Returns whether the hero stands on the cloud.
bool landOnCloud(Nubbo& hero, const Box& body) {
    const float floor = kCloudFloor * posScale();
    if (!hero.isCashItemOn(ITEM_CLOUD) || body.bottom > floor) return false;
    hero.getCharacterSprite()->correctionPositionY(floor - body.bottom);
    return true;
}

bool runsInto(const Box& body, const Box& block) {
    return body.left < block.left && block.left <= body.right && body.overlapsInY(block);
}

/// A block that the hero runs into is a wall while the hero is less deep in its side than in its top or bottom.
/// The faster the hero, the deeper one frame takes it, and so the more is allowed.
bool pushBackFromWall(Nubbo& hero, const Box& body, const Box& block) {
    const float depth = body.right - block.left;
    const float haste = hero.getCharacterVelocity() / hero.getCharacterBaseVelocity();
    const float overlap = std::min({body.top - block.bottom, block.top - body.bottom, block.right - block.left});
    if (depth > haste * overlap) return false;
    hero.correctionLayersX(depth);
    return true;
}

}  // namespace

Box BlockLayer::getHeroBody(const Nubbo& hero, float marginY) const {
    return getHeroBoxInWholePixels(hero.getBodyMarginX(), marginY);
}

BlockLayer::Sweep BlockLayer::getColumnsAround(const Box& body) const {
    return sweepDown(toColumn(body.right) + kColumnSlack, toColumn(body.left) - kColumnSlack);
}

template <class Hits>
MapTile* BlockLayer::findBlockInRows(const Box& body, int firstY, int secondY, Hits hits) const {
    for (const int y : {firstY, secondY}) {
        MapTile* block = findShownTile(getColumnsAround(body), {y, y, 1}, Pieces::Both, [&](const MapTile& tile) {
            if (!isBlockTile(tile.objectSourceID)) return false;
            const Box box = getBox(tile).inWholePixels();
            return body.overlapsInX(box) && hits(box);
        });
        if (block) return block;
    }
    return nullptr;
}

/// Only the first block of a row can be a wall; the others are floor or ceiling however deep the hero is in them.
bool BlockLayer::isWallAt(const MapTile& block, Nubbo* hero) {
    const MapTile* neighbour = getTile(block.x - 1, block.y);
    return !(neighbour && neighbour->state == TILE_SHOWN) && checkRightCollision(hero, block.sprite);
}

bool BlockLayer::checkTopCollision(Nubbo* hero) {
    const Box body = getHeroBody(*hero, hero->getBodyMarginY());
    const int above = static_cast<int>(toRow(body.top) + 1);
    const MapTile* block = findBlockInRows(
        body, above, above - 1, [&](const Box& box) { return body.bottom < box.bottom && box.bottom <= body.top; });
    if (!block || isWallAt(*block, hero)) return false;

    const float ceiling = getBox(*block).inWholePixels().bottom;
    if (isButtonBlock(block->objectSourceID)) {
        block->sprite->setFrame(kPressedButtonFrame);
        changeDoorState(true);
    }
    hero->getCharacterSprite()->correctionPositionY(ceiling - body.top);
    return true;
}

bool BlockLayer::checkBottomCollision(Nubbo* hero) {
    const Box body = getHeroBody(*hero, 0);
    const int below = static_cast<int>(toRow(body.bottom) - 1);
    const MapTile* block = findBlockInRows(
        body, below, below + 1, [&](const Box& box) { return body.bottom <= box.top && box.top < body.top; });
    if (!block) {
        if (!landOnCloud(*hero, body)) return false;
        hero->applySpecialBlock(SPECIAL_BLOCK_NONE, nullptr);
        return true;
    }
    if (isWallAt(*block, hero)) return landOnCloud(*hero, body);

    hero->getCharacterSprite()->correctionPositionY(getBox(*block).inWholePixels().top - body.bottom);
    hero->applySpecialBlock(block->object->specialKind, block->sprite);
    return true;
}

bool BlockLayer::checkRightCollision(Nubbo* hero) {
    const Box body = getHeroBody(*hero, hero->getBodyMarginY());
    const Sweep rows = sweepDown(toRow(body.top) + 1, toRow(body.bottom) - 1);
    const MapTile* block = findShownTile(getColumnsAround(body), rows, Pieces::Both, [&](const MapTile& tile) {
        return isBlockTile(tile.objectSourceID) && runsInto(body, getBox(tile).inWholePixels());
    });
    return block && pushBackFromWall(*hero, body, getBox(*block).inWholePixels());
}

bool BlockLayer::checkRightCollision(Nubbo* hero, ScaledSprite* block) {
    const MapTile* tile = findTileOf(block);
    if (!tile || tile->state != TILE_SHOWN || !isBlockTile(tile->objectSourceID)) return false;
    const Box body = getHeroBody(*hero, hero->getBodyMarginY());
    const Box box = getBox(*tile).inWholePixels();
    return runsInto(body, box) && pushBackFromWall(*hero, body, box);
}

}  // namespace nubbo
