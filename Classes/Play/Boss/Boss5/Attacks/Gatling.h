/*
 * Fires each volley as two quarter-circle fans, one before each half of the body's gun animation,
 * and ends after the third volley.
 */
#pragma once

#include "Play/Boss/Boss5/Attacks/Attack.h"

namespace nubbo::boss5 {

/// Three volleys of two fans each.
class Gatling : public Attack {
public:
    enum class Fan { Upwards, Downwards };

    Gatling(Boss5Layer& fight, Fan fan, std::function<void()> onEnd) : Attack(fight, std::move(onEnd)), fan_(fan) {}

    void start();

private:
    void shootGun(int volley);
    void makeBullets();

    const Fan fan_;
};

}  // namespace nubbo::boss5
