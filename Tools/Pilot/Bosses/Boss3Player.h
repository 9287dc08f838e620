#pragma once

#include "Pilot/Bosses/BossPlayer.h"
#include "Pilot/Bosses/JumpPlanner.h"

namespace tools {

/// Switches its night vision so that what is about to reach it is out of sight, and jumps what that leaves over.
/// When nothing comes it keeps the vision on, for the hidden candy.
class Boss3Player : public BossPlayer {
public:
    Hands decide(const nubbo::PlayScene& scene) override;

private:
    JumpPlanner planner_;
    /// Since Neko began to vanish.
    int warpFrames_ = 0;
    /// Until the vision can be switched again.
    int coolFrames_ = 0;
};

}  // namespace tools
