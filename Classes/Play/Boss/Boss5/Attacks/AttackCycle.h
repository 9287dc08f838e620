#pragma once

#include "Play/Boss/Boss5/Attacks/Gatling.h"
#include "Play/Boss/Boss5/Attacks/GunRun.h"
#include "Play/Boss/Boss5/Attacks/Laser.h"
#include "Play/Boss/Boss5/Attacks/Missiles.h"
#include "Play/Boss/Boss5/Attacks/Panels.h"
#include "Play/Boss/Boss5/Attacks/Rocket.h"
#include "Play/Boss/Boss5/Attacks/Shield.h"

namespace nubbo::boss5 {

/// The order of the boss's attacks, with the phase's delay between each two.
///
///     first phase:   upward fans, laser, downward fans, rocket
///     second phase:  panels, and then by chance missiles, the shield or a gun run
class AttackCycle : public Node {
public:
    explicit AttackCycle(Boss5Layer& fight);

    /// Begins the present phase's round, after its delay.
    void restartAttack();
    /// Drops what is under way or to come, and leaves its sprites for the fight to take away.
    void stop();

    /// One frame of one of the attacks' sprites.
    void step(ScaledSprite& sprite);
    /// Puts the rocket and every panel to `strike`, and blows up those that it leaves without health.
    void strikeTargets(const Strike& strike);

    bool isShieldUp() const { return shield_.isUp(); }
    Panels& getPanels() { return panels_; }

private:
    using Step = void (AttackCycle::*)();

    void onExit() override { stop(); }
    void afterDelay(Step next);
    std::function<void()> leadsTo(Step next);

    void startAttack();
    void shootLaser() { laser_.shootLaser(); }
    void shootGun2Scheduler() { downwardGun_.start(); }
    void shootRocket() { rocket_.shootRocket(); }
    void shootNormalAttackScheduler();
    void checkBulletCollision(ScaledSprite& bullet);

    Boss5Layer& fight_;
    Gatling upwardGun_;
    Laser laser_;
    Gatling downwardGun_;
    Rocket rocket_;
    Panels panels_;
    Missiles missiles_;
    Shield shield_;
    GunRun gunRun_;
};

}  // namespace nubbo::boss5
