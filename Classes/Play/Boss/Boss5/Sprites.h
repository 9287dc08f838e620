// The kinds of sprite in the last fight, and their collision boxes.
#pragma once

#include <functional>

#include "Architect/Widgets/ScaledSprite.h"
#include "Play/World/Box.h"

namespace nubbo::boss5 {

enum Tag {
    // What hurts the hero.
    kGunBullet = 1,
    kLaser,
    kRocket,
    kBombPanel,
    kBeam,
    kMissile,
    kRunBullet,

    // The rest of the attacks. A laser or a beam is faint while it warms up or fades.
    kFaintLaser,
    kBeamPanel,
    kFaintBeam,
    kShield,

    // What the hero picks up.
    kLaserItem,
    kMissileItem,
    kCandy,
    kRuby,

    // The hero's own, from first to last.
    kHeroBB,
    kHeroMissile,
    kHeroLaser,
    kMuzzleFlash,
    kLaunchFlash,
    kLaserHit,
    kHeroRemains,

    /// Explosions, smoke and eaten items, which drift with the world and touch nothing.
    kRemains,
    kEatenCandy,
    /// The armour that falls off between the phases, and its explosions.
    kWreckage,
    /// The weapon label, and the nodes that keep the weapons' and the attacks' timers.
    kFixture,
};

inline bool hurtsHero(const Node& sprite) {
    return sprite.getTag() >= kGunBullet && sprite.getTag() <= kRunBullet;
}
inline bool isItem(const Node& sprite) {
    return sprite.getTag() >= kLaserItem && sprite.getTag() <= kRuby;
}
inline bool isHeroOwn(const Node& sprite) {
    return sprite.getTag() >= kHeroBB && sprite.getTag() <= kHeroRemains;
}

/// Of a projectile, a laser or a panel, in window pixels.
Box getBox(const Node& sprite);

/// A rocket or a panel, which the hero can shoot down.
struct Target {
    ScaledSprite* sprite = nullptr;
    int hp = 0;
};

/// Takes from a target's health whatever hits it now.
using Strike = std::function<void(Target&)>;

}  // namespace nubbo::boss5
