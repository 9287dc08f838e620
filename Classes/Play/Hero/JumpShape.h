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

}  // namespace nubbo::hero
