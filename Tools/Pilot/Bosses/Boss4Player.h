#pragma once

#include "Pilot/Bosses/BossPlayer.h"

namespace tools {

/// Stays on the belt, where the rockets miss and the sweets come by, and leaves it only for a bomb, the beam or a
/// weight. It keeps the last blow back until it has the rubies and the stage's candy.
class Boss4Player : public BossPlayer {
public:
    Hands decide(const nubbo::PlayScene& scene) override;

private:
    enum class Move { None, HighJump, DoubleJump };

    Move chooseMove(const nubbo::PlayScene& scene) const;

    Move move_ = Move::None;
    int moveFrames_ = 0;
    /// Since the boss began to aim its laser.
    int beamFrames_ = 0;
};

}  // namespace tools
