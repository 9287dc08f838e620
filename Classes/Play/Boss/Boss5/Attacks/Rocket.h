#pragma once

#include <optional>

#include "Play/Boss/Boss5/Attacks/Attack.h"

namespace nubbo::boss5 {

/// A homing rocket. The attack ends when that has hit the hero, has been shot down or has flown past.
class Rocket : public Attack {
public:
    using Attack::Attack;

    void shootRocket();
    void step();
    void checkRocketList(const Strike& strike);
    void stop() { rocket_.reset(); }

private:
    void explode();

    std::optional<Target> rocket_;
};

}  // namespace nubbo::boss5
