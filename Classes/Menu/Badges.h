#pragma once

#include "App/Prelude.h"
#include "Core/Geometry.h"
#include "Graphics/Animation.h"

namespace nubbo {

/// Marks what the player has not seen yet. Its frames are in the system sheet.
inline constexpr AnimationRow kNewBadge{"ANIM_NEW", "Notice_badge_%02d.png", 19, 0.05f};

/// From the middle of a round button to the badge on its shoulder, in design pixels.
inline constexpr Vec2 kBadgeOffset{-29, 29};

}  // namespace nubbo
