#pragma once

namespace nubbo::hero {

/// A stretch of a rise, at a constant deceleration. In window pixels.
struct JumpPhase {
    float speed = 0;
    float deceleration = 0;
    float seconds = 0;
};

/// A rise has two phases. Which last phase it gets is decided when the first ends.
struct JumpShape {
    JumpPhase first;
    JumpPhase shortLast;
    JumpPhase fullLast;
};

JumpShape getJumpShape(bool fromJumpTile);

/// A touch on the jump side released within this many seconds is a tap, and gives the short jump: it lasts the first
/// phase of a rise from the ground.
float getTapThreshold();

}  // namespace nubbo::hero
