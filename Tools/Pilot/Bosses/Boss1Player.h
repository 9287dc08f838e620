#pragma once

#include <map>

#include "Pilot/Bosses/BossPlayer.h"
#include "Pilot/Bosses/JumpPlanner.h"

namespace tools {

/// Fires whenever it is a tank and jumps what is left. It spares a weak Pink until she has dropped her three rubies.
class Boss1Player : public BossPlayer {
public:
    /// One that spares the blue bombs wins more slowly, and earns an achievement.
    enum class BlueBombs { Shoot, Spare };

    explicit Boss1Player(BlueBombs blueBombs = BlueBombs::Shoot) : sparesBlueBombs_(blueBombs == BlueBombs::Spare) {}

    Hands decide(const nubbo::PlayScene& scene) override;

private:
    bool wantsToShoot(const nubbo::PlayScene& scene) const;

    const bool sparesBlueBombs_;
    JumpPlanner planner_;
    /// Where each red bullet was a frame ago.
    std::map<const engine::Node*, engine::Vec2> bullets_;
    bool firing_ = false;
};

}  // namespace tools
