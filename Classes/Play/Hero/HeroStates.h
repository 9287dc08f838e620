// The states of the hero that the rest of the game asks about.
#pragma once

namespace nubbo {

enum nubboPlayingState {
    NUBBO_STATE_READY,
    NUBBO_STATE_PLAYING,
    /// The goal was reached; the hero runs on, and nothing can hurt it.
    NUBBO_STATE_ENDING,
};

enum jumpingState {
    JUMPING_RISING,
    JUMPING_FLYING,
    /// At the top of a rise or just off the ground; the next update lands or falls.
    JUMPING_TOP,
    JUMPING_GLIDING,
    JUMPING_FALLING,
    JUMPING_GROUND,
};

enum runningState {
    RUNNING_RUN,
    /// At a wall, and also while paused, stopped or dead.
    RUNNING_BLOCKED,
};

/// The hero's form.
enum itemState { ITEM_STATE_NORMAL, ITEM_STATE_ROCKET, ITEM_STATE_TANK, ITEM_STATE_VISION };

enum lifeState {
    LIFE_NORMAL,
    /// Blinking after a hit, and safe from the next.
    LIFE_HIT,
    LIFE_INVINCIBLE,
    LIFE_DEAD,
};

enum class JumpMode { Normal, Forbidden };

}  // namespace nubbo
