#pragma once

#include <functional>

#include "Architect/PixelActions.h"
#include "Play/Boss/Boss5/Sprites.h"

namespace nubbo {
class Boss5Layer;
}

namespace nubbo::boss5 {

/// What every attack has. It runs on the actions of the boss's parts and of its own sprites, and ends with them.
class Attack {
public:
    /// `onEnd` is called each time the attack has run its course.
    Attack(Boss5Layer& fight, std::function<void()> onEnd) : fight_(fight), onEnd_(std::move(onEnd)) {}

protected:
    static constexpr int kRocketZ = 1;
    static constexpr int kLaserZ = 5;
    static constexpr int kFrontZ = 10;

    /// In window pixels, and those a second.
    static Ref<Action> moveAtSpeed(Vec2 way, float speed) {
        return CCMoveByInPixels::actionWithDuration(std::hypot(way.x, way.y) / speed, way);
    }

    Boss5Layer& fight_;
    const std::function<void()> onEnd_;
};

}  // namespace nubbo::boss5
