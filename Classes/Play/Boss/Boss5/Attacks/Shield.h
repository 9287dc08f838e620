#pragma once

#include "Play/Boss/Boss5/Attacks/Attack.h"

namespace nubbo::boss5 {

/// Swallows the hero's shots for a while. It protects nothing until it has risen.
class Shield : public Attack {
public:
    using Attack::Attack;

    void makeShield();
    bool isUp() const { return up_; }
    void stop() { up_ = false; }

private:
    void setShieldOn(ScaledSprite* shield);
    void setShieldOff(ScaledSprite* shield);

    bool up_ = false;
};

}  // namespace nubbo::boss5
