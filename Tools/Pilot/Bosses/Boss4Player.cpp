/*
 * Plays the fight against boss 4 as a series of timed jumps. Once the last move has run its course
 * and the hero is on the ground, decide asks chooseMove for the next, then turns the frames since
 * its start into presses. The beam comes first in that choice, then the first bomb or weight among
 * the children that calls for a jump.
 */
#include "Pilot/Bosses/Boss4Player.h"

#include "Play/Boss/Boss4/Boss4Layer.h"
#include "Play/Boss/Common/BossScene.h"
#include "Play/PlayManager/PlayManager.h"

namespace tools {
namespace {

using namespace nubbo;

constexpr int kHoldFrames = 17;
constexpr int kSecondPressFrames = 3;
/// Early enough to be down again for a ruby that comes along with the beam.
constexpr int kFramesOfAimBeforeJump = 35;
constexpr int kLastFrameToJumpBeam = 50;

constexpr float kSecondsBeforeBomb = 0.33f;
constexpr float kSecondsToSwitch = 0.42f;
/// In design pixels.
constexpr float kSafeReach = Boss4Layer::kMagnetReach + Boss4Layer::kWeightReach - 20;
/// After that long it takes the win as it is.
constexpr int kPatienceSeconds = 240;

const Boss4Layer& getFight(const PlayScene& scene) {
    return static_cast<const Boss4Layer&>(*static_cast<const BossScene&>(scene).getBossLayer());
}

// Only at the last point of health is a blow held back, until rubies and candy are complete or
// patience runs out.
bool wantsBlow(const PlayScene& scene) {
    const Nubbo& hero = *scene.getNubbo();
    const bool hasAll = hero.getRubyCount() == kRubiesPerStage &&
                        hero.getScore() >= PlayManager::get()->getCurrentStageObject()->gradeCandy;
    return getFight(scene).getHP() > 1 || hasAll || scene.getElapsedSeconds() > kPatienceSeconds;
}

}  // namespace

Hands Boss4Player::decide(const PlayScene& scene) {
    const Boss4Layer& fight = getFight(scene);
    const bool beam = fight.getChildByTag(Boss4Layer::kIdleBeam) || fight.getChildByTag(Boss4Layer::kLiveBeam);
    beamFrames_ = beam ? beamFrames_ + 1 : 0;

    // With no move chosen the count runs on, so the choice is made again in each frame on the
    // ground.
    if (++moveFrames_ > kHoldFrames + kSecondPressFrames && scene.getNubbo()->getJumpingState() == JUMPING_GROUND) {
        move_ = chooseMove(scene);
        if (move_ != Move::None) moveFrames_ = 0;
    }
    if (move_ == Move::None) return {};
    // Frames 0 to 16 hold the jump and frame 17 lets go, so that the second press is a fresh one;
    // a double jump then presses in frames 18 and 19.
    if (moveFrames_ <= kHoldFrames) return {.jump = moveFrames_ < kHoldFrames};
    return {.jump = move_ == Move::DoubleJump && moveFrames_ < kHoldFrames + kSecondPressFrames};
}

Boss4Player::Move Boss4Player::chooseMove(const PlayScene& scene) const {
    if (beamFrames_ >= kFramesOfAimBeforeJump && beamFrames_ <= kLastFrameToJumpBeam) return Move::HighJump;

    const Boss4Layer& fight = getFight(scene);
    const float speed = tuning().BOSS_4_BELT_RUNNING_VELOCITY;
    const float heroX = scene.getNubbo()->getRunningX();
    const float magnetX = designToWindow(Vec2{tuning().BOSS_4_MAGNET_FIXED_POINT_X, 0}).x;
    const bool mayPress = !fight.getIsMagnetOn() && !fight.isCrouching() && wantsBlow(scene);

    for (const Ref<Node>& child : fight.getChildren()) {
        if (child->hasTag(Boss4Layer::kBomb)) {
            // At 300 pixels a second a bomb 90 pixels ahead is 0.3 seconds away and is jumped,
            // while one at 120 pixels can wait. Zero or less means its left edge is no longer
            // ahead.
            const float seconds = (Box::ofSprite(*child).left - heroX) / speed;
            if (seconds > 0 && seconds <= kSecondsBeforeBomb) return Move::HighJump;
        } else if (child->hasTag(Boss4Layer::kWeight) && mayPress) {
            // Judges the weight by where the belt will have carried it after kSecondsToSwitch: at
            // 300 pixels a second that is 126 pixels further left.
            const float xAtPress = child->getX() - speed * kSecondsToSwitch;
            if (std::abs(xAtPress - magnetX) <= kSafeReach * posScale()) return Move::DoubleJump;
        }
    }
    return Move::None;
}

}  // namespace tools
