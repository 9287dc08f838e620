/*
 * Lets the hero attract and eat the candies of the grid. A magnet only marks the tiles in its
 * reach, and fillLayer later pulls the marked ones. The collision test then offers each touched
 * candy to the hero, and one that is accepted is used up and gets its effect.
 */
#include "Actions/Actions.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/Weapons.h"

namespace nubbo {
namespace {

/// Candies this many tiles from the hero are tested, since a magnet takes them far from their cells.
constexpr Vec2 kCandySlack{3, 6};
/// The hero chews for this many frames after a candy.
constexpr int kChewFrames = 10;

/// From OBJECT_CANDY_10 on.
constexpr const char* kColourAnimations[] = {
    "ANIM_ITEM_MID_CANDY_1", "ANIM_ITEM_MID_CANDY_2", "ANIM_ITEM_MID_CANDY_3", "ANIM_ITEM_MID_CANDY_4",
    "ANIM_ITEM_MID_CANDY_5", "ANIM_ITEM_LAR_CANDY_1", "ANIM_ITEM_LAR_CANDY_2", "ANIM_ITEM_LAR_CANDY_3",
    "ANIM_ITEM_LAR_CANDY_4", "ANIM_ITEM_LAR_CANDY_5",
};

// The table is indexed by the distance from OBJECT_CANDY_10, so the middle and large candies need
// consecutive ids in the table's order. Null means a still picture.
const char* getCandyAnimation(int id) {
    if (isMiddleCandy(id) || isLargeCandy(id)) return kColourAnimations[id - OBJECT_CANDY_10];
    return id == OBJECT_CANDY_200 ? "ANIM_ITEM_BIGGG_CANDY" : nullptr;
}

}  // namespace

bool BlockLayer::isAnimatedObjects(const tileObject* object) {
    return getCandyAnimation(object->id) != nullptr;
}

void BlockLayer::makeAnimObjects(ScaledSprite* sprite, int kind) {
    if (const char* animation = getCandyAnimation(kind)) playForever(*sprite, animation);
}

void BlockLayer::moveCandyToNubbo(Nubbo* hero, bool mini) {
    const Vec2 reach = getMagnetReach(*hero, mini);
    const float column = toColumn(std::trunc(getHeroPosition().x));
    const float row = toRow(std::trunc(getHeroPosition().y));
    const Sweep columns = sweepDown(column + reach.x, column - reach.x);
    forEachShownTile(columns, sweepUp(row - reach.y, row + reach.y), Pieces::Both, [](MapTile& tile) {
        // The mark is not taken back here, so a candy stays marked after the hero has moved away.
        if (!isBlockTile(tile.objectSourceID)) tile.magnet = true;
    });
}

void BlockLayer::checkCandyCollision(Nubbo* hero) {
    const Box mouth = getHeroBoxInWholePixels(0, 0);
    const Sweep columns = sweepDown(toColumn(mouth.right) + kCandySlack.x, toColumn(mouth.left) - kCandySlack.x);
    const Sweep rows = sweepUp(toRow(mouth.bottom) - kCandySlack.y, toRow(mouth.top) + kCandySlack.y);
    forEachShownTile(columns, rows, Pieces::Both, [&](MapTile& tile) {
        if (isBlockTile(tile.objectSourceID) || !mouth.touches(getBox(tile).inWholePixels())) return;
        // A candy that the hero refuses stays shown and is offered again at the next test.
        if (!hero->doWithObjects(tile.object, tile.x)) return;
        framesWithoutCandy_ = 0;
        // Only shown tiles are visited, so this keeps a candy from being eaten twice while its
        // effect plays.
        tile.state = TILE_USED;
        doItemEffect(tile.sprite, tile.object);
    });

    // The call that eats a candy leaves the count at 1. The eleventh call after it finds 11 and
    // tells the hero that there is nothing to chew, as does each later call until the next candy.
    if (framesWithoutCandy_ > kChewFrames) {
        hero->doWithObjects(nullptr, 0);
    } else {
        ++framesWithoutCandy_;
    }
}

void BlockLayer::doItemEffect(ScaledSprite* sprite, const tileObject* object) {
    if (isSmallCandy(object->id) || isAnimatedObjects(object)) playCandyEaten(sprite, object);
    if (object->id != OBJECT_WHITE_CANDY) return;
    for (const particleType burst : {PARTICLE_WHITECANDY_0, PARTICLE_WHITECANDY_1}) {
        ParticleManager::get()->makeParticleSystem(burst, this, sprite);
    }
    // Comes last, because both bursts are given the sprite.
    deleteItemSprite(sprite);
}

}  // namespace nubbo
