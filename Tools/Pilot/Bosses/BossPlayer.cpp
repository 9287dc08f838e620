/*
 * Runs a boss fight frame by frame. In each frame the player's answer goes to two fingers, which
 * turn it into touches, and then the game steps once. The result is read from the scene after the
 * loop, so a fight that was cut short counts as undecided.
 */
#include "Pilot/Bosses/BossPlayer.h"

#include "Drive/Driver.h"
#include "Play/Boss/Common/BossScene.h"
#include "Play/Hero/Nubbo.h"
#include "Scene/Director.h"

namespace tools {
namespace {

using namespace nubbo;

constexpr int kFramesPerSecond = 60;

/// Stays on one spot, clear of the HUD's buttons.
class Finger {
public:
    Finger(Driver& game, int id, Vec2 place) : game_(game), id_(id), place_(place) {}

    void hold(bool down) {
        // Passes on changes alone: a side held for 12 frames gives one touch down and one up, and
        // lifting an idle finger sends nothing.
        if (down == std::exchange(down_, down)) return;
        if (down) {
            game_.down(id_, place_.x, place_.y);
        } else {
            game_.up(id_);
        }
    }

private:
    Driver& game_;
    int id_;
    Vec2 place_;
    bool down_ = false;
};

FightResult::Outcome getOutcome(const PlayScene& scene) {
    if (scene.getPlayState() != PLAY_STATE_STOPPED) return FightResult::Outcome::Undecided;
    return scene.getChildByTag(TAG_CLEAR_LAYER) ? FightResult::Outcome::Won : FightResult::Outcome::Lost;
}

}  // namespace

BossScene& getBossScene() {
    auto* scene = dynamic_cast<BossScene*>(Director::get().getRunningScene());
    if (!scene) throw DriveError("no boss stage is on the screen");
    return *scene;
}

FightResult playFight(Driver& game, BossPlayer& player, double seconds, const std::function<bool()>& stop) {
    const PlayScene& scene = getBossScene();
    Finger left(game, 0, {60, 320});
    Finger right(game, 1, {900, 320});

    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
        if (scene.getPlayState() == PLAY_STATE_STOPPED || (stop && stop())) break;
        // Outside of play, as in the countdown, the player is not asked and both fingers come up.
        const Hands hands = scene.getPlayState() == PLAY_STATE_PLAYING ? player.decide(scene) : Hands{};
        left.hold(hands.jump);
        right.hold(hands.action);
        game.step();
    }
    left.hold(false);
    right.hold(false);

    const Nubbo& hero = *scene.getNubbo();
    return {getOutcome(scene), scene.getElapsedSeconds(), hero.getScore(), hero.getRubyCount(), hero.getHP()};
}

}  // namespace tools
