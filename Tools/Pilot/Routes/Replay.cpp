/*
 * Plays a stored route in the stage that is showing, and tells how far the hero came and where
 * things first went wrong. Touches are due by how far the world has scrolled, not by time, so a
 * standstill delays them and doesn't put them out of step. replay() presses each touch through
 * Fingers and steps the game until the goal, a death or too long a standstill.
 */
#include "Pilot/Routes/Replay.h"

#include <array>

#include "Architect/Widgets/ScaledSprite.h"
#include "Core/Clock.h"
#include "Core/Format.h"
#include "Drive/Driver.h"
#include "Play/Hero/Nubbo.h"
#include "Play/Screens/PlayScene.h"
#include "Scene/Director.h"

namespace tools {

using namespace nubbo;

namespace {

/// Longer than a transformation, which is the longest that the world stands still for a hero that is doing well.
constexpr int kStuckFrames = 120;
// A longer standstill is noted as a mishap, but the run goes on until kStuckFrames.
constexpr int kTransformationFrames = 40;

// Keeps one finger for each side of the screen. A count of 0 means that the finger is up.
class Fingers {
public:
    explicit Fingers(Driver& game) : game_(game) {}

    void press(const RouteTouch& touch) {
        const int side = static_cast<int>(touch.side);
        // A new touch on a side ends the one still held there.
        lift(side);
        game_.down(side, touch.side == RouteTouch::Side::Jump ? 240 : 720, 320);
        framesLeft_[side] = touch.frames;
    }

    void countFrame() {
        for (int side = 0; side < kSides; ++side) {
            // A touch of 3 frames counts 3, 2, 1 and is lifted by the third call.
            if (framesLeft_[side] == 1) lift(side);
            if (framesLeft_[side] > 1) --framesLeft_[side];
        }
    }

    void liftAll() {
        for (int side = 0; side < kSides; ++side) lift(side);
    }

private:
    static constexpr int kSides = 2;

    void lift(int side) {
        if (std::exchange(framesLeft_[side], 0) > 0) game_.up(side);
    }

    Driver& game_;
    std::array<int, kSides> framesLeft_{};
};

}  // namespace

std::string RunResult::describe() const {
    const std::string mishap =
        firstMishapColumn < 0 ? "" : format(", first hurt or stopped at column %d", firstMishapColumn);
    return format("%s at column %d after %.1f s with %d candies and %d rubies%s", reachedGoal ? "cleared" : "failed",
                  column, seconds, score, rubies, mishap.c_str());
}

RunResult replay(Driver& game, const Route& route, const Unsteadiness& hands, float lastScroll) {
    auto* scene = dynamic_cast<PlayScene*>(Director::get().getRunningScene());
    if (!scene) throw DriveError("no stage is showing");
    const Nubbo& hero = *scene->getNubbo();
    game.until("the start", [&] { return scene->getPlayState() == PLAY_STATE_PLAYING; });

    RunResult result;
    Fingers fingers(game);
    const int fullHealth = hero.getHP();
    const auto scroll = [&] { return hero.getCurrentMapX() / posScale(); };
    int next = 0;
    for (int stillFrames = 0; stillFrames < kStuckFrames && hero.getLifeState() != LIFE_DEAD;) {
        result.reachedGoal = hero.getNubboPlayingState() == NUBBO_STATE_ENDING || scroll() >= lastScroll;
        if (result.reachedGoal) break;
        if (scene->getPlayState() == PLAY_STATE_PAUSED) {
            fingers.liftAll();
            game.tapFrame("Play_tutorial.png");
        }

        const float before = scroll();
        const float velocity = hero.getCharacterVelocity() / posScale();
        // Starts at most one touch a frame, and none while the world stands still.
        if (stillFrames == 0 && next < std::ssize(route) &&
            before >= hands.getPlace(next, route[next].scroll, velocity)) {
            fingers.press(route[next++]);
        }
        game.step();
        result.seconds += kFrameSeconds;
        stillFrames = scroll() == before ? stillFrames + 1 : 0;
        // Only frames in which the world moved use up a touch, so a pause doesn't shorten it.
        if (stillFrames == 0) fingers.countFrame();

        result.column = static_cast<int>((scroll() + hero.getNubboFixedX()) / kTileSize);
        const bool mishap = hero.getHP() < fullHealth || stillFrames > kTransformationFrames;
        if (mishap && result.firstMishapColumn < 0) result.firstMishapColumn = result.column;
    }
    fingers.liftAll();
    result.score = hero.getScore();
    result.rubies = hero.getRubyCount();
    return result;
}

}  // namespace tools
