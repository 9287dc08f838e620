#pragma once

#include "Play/Boss/Boss5/Attacks/Attack.h"

namespace nubbo::boss5 {

/// One long beam from the machine's jaws, harmless while it warms up and while it fades.
class Laser : public Attack {
public:
    using Attack::Attack;

    void shootLaser();
};

}  // namespace nubbo::boss5
