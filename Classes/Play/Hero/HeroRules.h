// The hero's rules that live in code rather than in the tuning files. Whatever forecasts the hero plans by these same
// values, so that a change here changes the forecast too. Lengths are in design pixels.
#pragma once

#include "App/Prelude.h"
#include "Core/Geometry.h"

namespace nubbo::hero {

/// How much narrower at its right and lower at its top the body's box is than its sprite.
inline constexpr Vec2 kBodyMargin{50, 60};
/// Jumps between two landings.
inline constexpr int kMaxJumps = 2;
/// The chapter, counted from 0, in which a held jump turns into propeller flight.
inline constexpr int kFlightChapter = 4;
/// A form whose countdown starts at `countdown` seconds lasts a second longer: the tick that finds it at 0 ends it.
inline constexpr float getFormSeconds(int countdown) {
    return static_cast<float>(countdown + 1);
}
/// How long the burst of speed lasts at the end of a transformation.
inline constexpr float kTransformBoostSeconds = 0.1f;
/// Where the tank's shot leaves the body's centre.
inline constexpr Vec2 kTankBulletOffset{0, 10};

// The egg gunner comes in from beyond the right edge and fires this many shots, each from its muzzle.
inline constexpr int kEggShots = 3;
inline constexpr float kEggStartBeyondEdge = 160;
inline constexpr Vec2 kEggMuzzleOffset{-40, -50};
inline constexpr Size kEggBulletBox{20, 20};

}  // namespace nubbo::hero
