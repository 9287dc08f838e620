#pragma once

#include "Play/Boss/Boss5/Attacks/Attack.h"

namespace nubbo::boss5 {

/// Three straight missiles, while the boss follows the hero's height.
class Missiles : public Attack {
public:
    using Attack::Attack;

    void shootMissile();
    void step(ScaledSprite& missile);

private:
    void shootSalvo(int missilesLeft);
    void makePhase2Missile();
};

}  // namespace nubbo::boss5
