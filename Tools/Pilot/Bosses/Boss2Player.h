#pragma once

#include "Pilot/Bosses/BossPlayer.h"
#include "Pilot/Bosses/JumpPlanner.h"

namespace tools {

/// Reads the Hunter's next shot from his wind-up, and jumps for the batteries when that is safe.
class Boss2Player : public BossPlayer {
public:
    Hands decide(const nubbo::PlayScene& scene) override;

private:
    JumpPlanner planner_;
};

}  // namespace tools
