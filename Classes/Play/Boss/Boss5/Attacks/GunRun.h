#pragma once

#include "Play/Boss/Boss5/Attacks/Attack.h"

namespace nubbo::boss5 {

/// The boss dives, and climbs again firing straight ahead.
class GunRun : public Attack {
public:
    using Attack::Attack;

    void moveToShootPhase2Gun();

private:
    void shootPhase2Gun();
};

}  // namespace nubbo::boss5
