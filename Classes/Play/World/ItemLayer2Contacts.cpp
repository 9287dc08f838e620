/*
 * Finds what the hero, the second boss, bullets, lasers and chain explosions touch, and uses it
 * up. The scans look at tiles in state TILE_SHOWN, and useUp moves a tile out of that state before
 * its effect starts, so nothing is hit twice while it still plays. The magnet scan merely marks
 * candies, which pullMagnetizedTiles then moves.
 */
#include "App/ScreenMetrics.h"
#include "App/SoundManager.h"
#include "Play/World/ItemLayer2.h"
#include "Play/World/Weapons.h"

// No scan here takes a tile off the list of shown ones: a sprite goes only when its effect has played.

namespace nubbo {

void ItemLayer2::checkObjectCollision(Nubbo* hero) {
    const Box wholeHero = getHeroBox();
    // Obstacles have to reach this smaller box to hurt, while items are taken at the edge of the
    // whole one.
    const Box body = wholeHero.shrunk(hero->getBodyMarginX(), hero->getBodyMarginY());
    bool shaken = false;
    for (const Ref<MapTile>& tile : shownTiles_) {
        const bool hurts = isObstacle(tile->objectSourceID);
        if (tile->state != TILE_SHOWN || !(hurts ? body : wholeHero).touches(getBox(*tile))) continue;
        // If the hero declines the object, it stays shown and is offered again in the next frame.
        if (!hero->doWithObjects(tile->object, tile->x)) continue;
        // Three obstacles touched in one scan are all used up, but give one sound and one shake.
        if (hurts && !std::exchange(shaken, true)) {
            playSound(soundKey::bomb_explosion);
            hero->shakeCharacter();
        }
        useUp(*tile, false);
    }
}

void ItemLayer2::checkObjectCollision(const ScaledSprite& boss, const std::function<void()>& onBattery) {
    const Box bossBox = Box::ofSprite(boss, getX());
    for (const Ref<MapTile>& tile : shownTiles_) {
        if (tile->state != TILE_SHOWN || tile->objectSourceID != OBJECT_BATTERY) continue;
        if (!bossBox.touches(getBox(*tile))) continue;
        onBattery();
        useUp(*tile, false);
    }
}

void ItemLayer2::checkBulletCollision(Nubbo* hero) {
    forEachBullet(*hero, [&](ScaledSprite* bullet) { hitBombWith(bullet, *hero); });
}

void ItemLayer2::hitBombWith(ScaledSprite* bullet, Nubbo& hero) {
    const Box bulletBox = Box::ofSprite(*bullet, getX());
    // The right edge of the screen in this layer's coordinates: with a width of 1000 and the layer
    // at -500 it is 1500. Beyond it a bullet cannot hit bombs that are not in view yet.
    if (bulletBox.left >= screenSize().width - getX()) return;

    for (const Ref<MapTile>& tile : shownTiles_) {
        if (tile->state != TILE_SHOWN || !isBomb(tile->objectSourceID)) continue;
        if (!bulletBox.coversLeftEdgeOf(getBox(*tile))) continue;
        hero.bulletHit(bullet);
        if (bulletsChainExplode()) {
            hero.chainExplode(tile->sprite);
        } else {
            useUp(*tile, true);
            playSound(soundKey::bomb_explosion);
        }
        hero.shakeCharacter();
        // A bullet is spent on the first bomb it meets.
        return;
    }
}

bool ItemLayer2::checkLaserCollision(ScaledSprite* laser) {
    return destroyBombsIn(Box::around({laser->getX() - getX(), laser->getY()}, kLaserReach * tileSize_));
}

void ItemLayer2::chainExplode(ScaledSprite* origin) {
    // The position is used without a shift, so the origin has to scroll with this layer. Its own
    // bomb lies in the reach too and goes with its neighbours.
    destroyBombsIn(Box::around(origin->getPosition(), Vec2{kChainReach, kChainReach} * tileSize_));
}

// The bombs destroyed here do not set off further ones.
bool ItemLayer2::destroyBombsIn(const Box& reach) {
    bool destroyed = false;
    for (const Ref<MapTile>& tile : shownTiles_) {
        if (tile->state != TILE_SHOWN || !isBomb(tile->objectSourceID)) continue;
        if (!reach.contains(tile->sprite->getPosition())) continue;
        useUp(*tile, true);
        destroyed = true;
    }
    return destroyed;
}

void ItemLayer2::useUp(MapTile& tile, bool byWeapon) {
    tile.state = TILE_USED;
    doItemEffect(tile.sprite, tile.object, byWeapon);
}

void ItemLayer2::moveCandyToNubbo(Nubbo* hero, bool mini) {
    const Box reach = Box::around(getHeroPosition(), getMagnetReach(*hero, mini) * tileSize_);
    for (const Ref<MapTile>& tile : shownTiles_) {
        if (tile->state != TILE_SHOWN || !isHiddenCandy(tile->objectSourceID)) continue;
        if (isRevealed(tile->objectSourceID) && reach.contains(tile->sprite->getPosition())) tile->magnet = true;
    }
}

}  // namespace nubbo
