// Plays boss fights by touch. A fight is not the same twice, so it has a player that reacts, and no stored route.
#pragma once

#include <functional>
#include <memory>

namespace nubbo {
class BossScene;
class PlayScene;
}  // namespace nubbo

namespace tools {

class Driver;

/// Which halves of the screen are held: the left one jumps, the right one acts.
struct Hands {
    bool jump = false;
    bool action = false;
};

/// Looks at the real scene once a frame, and answers with touches alone. Left as it is, it does nothing.
class BossPlayer {
public:
    virtual ~BossPlayer() = default;
    virtual Hands decide(const nubbo::PlayScene& /*scene*/) { return {}; }
};

/// The player for a chapter's boss, counted from 1 (BossPlayers.cpp).
std::unique_ptr<BossPlayer> makeBossPlayer(int chapter);

struct FightResult {
    enum class Outcome { Won, Lost, Undecided };

    Outcome outcome = Outcome::Undecided;
    /// By the stage's own clock.
    int seconds = 0;
    int score = 0;
    int rubies = 0;
    int hearts = 0;

    bool isWon() const { return outcome == Outcome::Won; }
};

/// The boss stage that shows; throws DriveError on any other screen.
nubbo::BossScene& getBossScene();

/// Plays the stage that shows, from its countdown or any later moment, until its clear or game-over popup comes,
/// `seconds` are over or `stop`, which is asked every frame, says so. It lifts its fingers before it returns.
FightResult playFight(Driver& game, BossPlayer& player, double seconds = 300, const std::function<bool()>& stop = {});

}  // namespace tools
