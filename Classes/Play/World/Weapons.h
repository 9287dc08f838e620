// What the block layer and the item layer both need to know about the hero's weapons and magnet.
#pragma once

#include <cstddef>

#include "Architect/Widgets/ScaledSprite.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Play/Hero/Nubbo.h"

namespace nubbo {

/// How far the laser reaches from its middle, in tiles. Besides its own half height, it takes in one more row.
inline constexpr Vec2 kLaserReach{10, 18.0f / 64 + 1};
/// How far a chain explosion reaches, in tiles.
inline constexpr float kChainReach = 2;

/// Only the second tank's shells set off what is around them.
inline bool bulletsChainExplode() {
    return ZoDataManager::get()->getInventoryWrapper()->getTankPlayLevel() == 2;
}

/// In tiles from the hero.
inline Vec2 getMagnetReach(const Nubbo& hero, bool mini) {
    return Vec2{3, 4} * (mini ? hero.getMiniMagnetRange() : hero.getMagnetRange());
}

/// Visits each bullet in flight, although one that hits leaves the list during its visit.
template <class Visit>
void forEachBullet(const Nubbo& hero, Visit visit) {
    const std::vector<Ref<ScaledSprite>>& bullets = hero.getBulletList();
    for (std::size_t i = 0; i < bullets.size();) {
        ScaledSprite* bullet = bullets[i].get();
        visit(bullet);
        if (i < bullets.size() && bullets[i] == bullet) ++i;
    }
}

}  // namespace nubbo
