/*
 * Tests bullets, lasers and chain explosions against the blocks of the current piece. A bullet is
 * spent on the first block it hits, and may set off a chain through the hero. Lasers and chains
 * share one routine, which breaks every fragile block in a rectangle of tiles.
 */
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/Screens/PlayScene.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/Weapons.h"

namespace nubbo {

void BlockLayer::checkBulletCollision(Nubbo* hero) {
    forEachBullet(*hero, [&](ScaledSprite* bullet) { hitBlockWith(bullet, *hero); });
}

void BlockLayer::hitBlockWith(ScaledSprite* bullet, Nubbo& hero) {
    // Bullets live in another layer, so the scroll is taken off: a bullet at 500 with this layer
    // at -1200 is at 1700 here.
    const Box box = Box::ofSprite(*bullet, getX());
    const Sweep columns = sweepDown(toColumn(box.right) + 2, toColumn(box.left) - 1);
    const Sweep rows = sweepUp(toRow(box.bottom) - 1, toRow(box.top) + 1);
    const MapTile* block = findShownTile(columns, rows, Pieces::CurrentOnly, [&](const MapTile& tile) {
        return isBlockTile(tile.objectSourceID) && box.coversLeftEdgeOf(getBox(tile));
    });
    if (!block) return;

    hero.bulletHit(bullet);
    // Other blocks stop the bullet too, but stay whole.
    if (isFragileBlock(block->objectSourceID) && bulletsChainExplode()) {
        hero.chainExplode(block->sprite);
        hero.shakeCharacter();
    }
}

bool BlockLayer::checkLaserCollision(ScaledSprite* laser) {
    return breakFragileBlocks({laser->getX() - getX(), laser->getY()}, kLaserReach);
}

void BlockLayer::chainExplode(ScaledSprite* origin) {
    breakFragileBlocks(origin->getPosition(), {kChainReach, kChainReach});
}

bool BlockLayer::breakFragileBlocks(Vec2 centre, Vec2 reach) {
    const Sweep columns = sweepDown(toColumn(centre.x) + reach.x, toColumn(centre.x) - reach.x);
    const Sweep rows = sweepUp(toRow(centre.y) - reach.y, toRow(centre.y) + reach.y);
    bool broke = false;
    forEachShownTile(columns, rows, Pieces::CurrentOnly, [&](MapTile& tile) {
        if (!isBlockTile(tile.objectSourceID) || !isFragileBlock(tile.objectSourceID)) return;
        // Set before the effect, so the block no longer counts as shown while its explosion still
        // plays.
        tile.state = TILE_USED;
        doFragileEffect(tile.sprite);
        broke = true;
    });
    return broke;
}

void BlockLayer::doFragileEffect(ScaledSprite* sprite) {
    ParticleManager::get()->makeParticleSystem(PARTICLE_BREAK, this, sprite, scene_->getNubbo());
    playAndDelete(sprite, "ANIM_FRAGILE_EXPLODE");
}

}  // namespace nubbo
