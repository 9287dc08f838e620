// Short ways to what every part of the hero consults.
#pragma once

#include "App/ScreenMetrics.h"
#include "App/SoundManager.h"
#include "Architect/PixelActions.h"
#include "Architect/Widgets/ScaledSprite.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Play/Hero/HeroRules.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo::hero {

/// The tank levels that shoot with a muzzle flash, and with a laser.
inline constexpr int kMuzzleLevel = 2;
inline constexpr int kLaserLevel = 3;

inline ZoInventoryWrapper& inventory() {
    return *ZoDataManager::get()->getInventoryWrapper();
}

/// The side of a tile in window pixels.
inline float tile() {
    return kTileSize * posScale();
}

/// A body that has sunk below this height is lost in a pit.
inline float pitLevel() {
    return designToWindow(Vec2{0, kTileSize}).y;
}

/// Of three values, the one for a form's level. A level that does not exist counts as the first.
template <class T>
T byLevel(int level, T first, T second, T third) {
    return level == 3 ? third : level == 2 ? second : first;
}

}  // namespace nubbo::hero
