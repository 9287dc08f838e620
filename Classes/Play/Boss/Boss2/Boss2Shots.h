// The paths of the Hunter's shots, on the design canvas.
#pragma once

#include "Core/Geometry.h"

namespace nubbo::boss2 {

inline constexpr engine::Vec2 kRocketStart{172, 279};
inline constexpr engine::Vec2 kRocketTarget{2533, 1236};
/// The length of that path.
inline constexpr float kRocketFlight = 2550;
/// Bullets fly level.
inline constexpr engine::Vec2 kBulletStart{266, 234};

}  // namespace nubbo::boss2
