/*
 * Plays the fight against boss 3 by planning the vision first and the jumps second. decide turns
 * walls, zappers, balls and the smash into costs per coming frame, and SwitchPlan finds the
 * cheapest course of switches. What that course will hide is struck from the sightings, and the
 * jump planner deals with the rest. The plan is made anew in each running frame and only its first
 * step is carried out, while the cool-down and the smash are counted across calls.
 */
#include "Pilot/Bosses/Boss3Player.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "Core/Clock.h"
#include "Play/Boss/Boss3/Boss3Layer.h"
#include "Play/Boss/Common/BossScene.h"
#include "Play/PlayManager/Tuning.h"

namespace tools {

using namespace nubbo;

namespace {

// In frames.
constexpr int kHorizon = 110;
// Widens a passage at both ends, against rounding and small errors of timing.
constexpr int kMargin = 2;
constexpr int kFirstOfSmash = 97;
constexpr int kLastOfSmash = 114;

// What a frame costs in which the hero touches something that shows. It is less for what can also be jumped.
constexpr float kCostOfWall = 300;
constexpr float kCostOfSmash = 100;
constexpr float kCostOfJumpable = 20;
constexpr float kCostOfDarkness = 0.1f;
// Equal to about two frames of darkness, so the plan does not switch for a smaller gain.
constexpr float kCostOfSwitch = 0.2f;

/// A ruby does not come by twice, so it is worth a heart.
constexpr int kWorthOfLastChance = -2 * kWorthOfHit;

using Frames = std::pair<int, int>;

int toFrames(float seconds) {
    return static_cast<int>(std::ceil(seconds / kFrameSeconds));
}

int getCoolFrames() {
    return toFrames(tuning().VISION_ITEM_1_COOL_TIME) + 1;
}

/// The first and the last frame in which something is level with the hero's body.
Frames getPassage(const Nubbo& hero, const Sighting& thing) {
    // Counts on velocity.x being below zero, that is, on things that come from the right. An edge
    // 300 pixels ahead at -600 pixels a second arrives in 0.5 seconds; the margin then makes the
    // passage begin 2 frames sooner.
    const Box body = Box::ofSprite(*hero.getCharacterSprite()).shrunk(hero.getBodyMarginX(), 0);
    return {toFrames((body.right - thing.box.left) / thing.velocity.x) - kMargin,
            toFrames((body.left - thing.box.right) / thing.velocity.x) + kMargin};
}

/// Finds when to switch the vision, from what each coming frame costs with it off and on.
class SwitchPlan {
public:
    // Having the vision off costs a little in each frame, so it stays on where nothing speaks
    // against it.
    SwitchPlan() { costs_[false].fill(kCostOfDarkness); }

    // The cost falls on the state in which the threat shows: on for white, off for green. Frames
    // outside the plan are dropped, so a passage from -3 to 5 charges frames 0 to 5, and threats
    // that overlap add up.
    void addThreat(bool white, Frames frames, float cost) {
        for (int frame = std::max(frames.first, 0); frame <= std::min(frames.second, kHorizon - 1); ++frame) {
            costs_[white][frame] += cost;
        }
    }

    /// Whether the vision is on in each frame; it stays as it is for the first `waitFrames`.
    std::vector<bool> solve(bool on, int waitFrames) const {
        const auto cooled = [](int frame) { return std::min(frame + getCoolFrames(), kHorizon); };
        std::array<std::array<float, kHorizon + 1>, 2> least{};
        std::array<std::array<bool, kHorizon>, 2> switches{};
        // Works backwards: least[state][frame] is the lowest cost from that frame to the horizon
        // if a switch is allowed there. Staying pays for one frame; switching pays at once for the
        // whole cool-down in the other state, since there is no way back before it ends. The extra
        // last column is zero, so nothing beyond the horizon counts.
        for (int frame = kHorizon - 1; frame >= 0; --frame) {
            for (const bool state : {false, true}) {
                const auto other = costs_[!state].begin();
                const float staying = costs_[state][frame] + least[state][frame + 1];
                const float switching =
                    std::accumulate(other + frame, other + cooled(frame), kCostOfSwitch) + least[!state][cooled(frame)];
                switches[state][frame] = switching < staying;
                least[state][frame] = std::min(switching, staying);
            }
        }

        std::vector<bool> states;
        for (int frame = 0; frame < kHorizon; ++frame) {
            // Follows the table forwards from the present state. A waitFrames of kHorizon rules
            // out any switch, which is how decide plans without the vision item.
            if (frame >= waitFrames && switches[on][frame]) {
                on = !on;
                waitFrames = cooled(frame);
            }
            states.push_back(on);
        }
        return states;
    }

private:
    std::array<std::array<float, kHorizon>, 2> costs_{};
};

/// Neko's walls and balls, as the zappers that they count as.
std::vector<Sighting> lookAtMagic(const Boss3Layer& fight, bool walls) {
    const float speed = walls ? Boss3Layer::getWallSpeed() : tuning().BOSS_3_BALL_SPEED;
    std::vector<Sighting> sightings;
    for (const Ref<Node>& child : fight.getChildren()) {
        const bool white = Boss3Layer::isWhite(*child);
        // A white thing's tag is taken to be one above its green twin's, so subtracting the flag
        // leaves the green tag for both.
        if (child->getTag() - white != (walls ? Boss3Layer::kGreenWall : Boss3Layer::kGreenBall)) continue;
        sightings.push_back({Box::ofSprite(*child),
                             {-speed, 0},
                             kWorthOfHit,
                             false,
                             white ? OBJECT_WHITE_ZAPPER : OBJECT_GREEN_ZAPPER});
    }
    return sightings;
}

bool isZapper(const Sighting& thing) {
    return isGreenZapper(thing.objectId) || isWhiteZapper(thing.objectId);
}

}  // namespace

Hands Boss3Player::decide(const PlayScene& scene) {
    const auto& fight = static_cast<const Boss3Layer&>(*static_cast<const BossScene&>(scene).getBossLayer());
    const Nubbo& hero = *scene.getNubbo();
    // Outside a run the planner is still called, with nothing to jump, and both frame counts stand
    // still.
    if (hero.getRunningState() != RUNNING_RUN) return {planner_.decide(hero, {})};
    warpFrames_ = fight.getAttack() == Boss3Layer::Attack::Smash ? warpFrames_ + 1 : 0;
    coolFrames_ = std::max(coolFrames_ - 1, 0);

    std::vector<Sighting> sightings = lookAtMagic(fight, false);
    std::ranges::copy(lookAtMap(scene), std::back_inserter(sightings));

    SwitchPlan plan;
    // Walls go into the switch plan alone and never reach the jump planner.
    for (const Sighting& wall : lookAtMagic(fight, true)) {
        plan.addThreat(isWhiteZapper(wall.objectId), getPassage(hero, wall), kCostOfWall);
    }
    for (const Sighting& thing : sightings) {
        if (isZapper(thing)) plan.addThreat(isWhiteZapper(thing.objectId), getPassage(hero, thing), kCostOfJumpable);
    }
    if (warpFrames_ > 0) {
        // The window is counted from the start of the attack, so it is moved back by the frames
        // gone by: after 30 of them the smash is due in frames 67 to 84 from now.
        plan.addThreat(fight.isWhiteVariant(), {kFirstOfSmash - warpFrames_, kLastOfSmash - warpFrames_}, kCostOfSmash);
    }
    const bool canSwitch = hero.getItemState() == ITEM_STATE_VISION;
    const std::vector<bool> vision = plan.solve(hero.isVisionModeOn(), canSwitch ? coolFrames_ : kHorizon);

    const auto willBeHidden = [&](const Sighting& thing) {
        const auto [first, last] = getPassage(hero, thing);
        const auto at = [&vision](int frame) { return vision[std::clamp(frame, 0, kHorizon - 1)]; };
        const bool white = isWhiteZapper(thing.objectId);
        // Looks at the two ends of the passage only, without their margins. An end beyond the plan
        // takes the state of its last frame.
        return at(first + kMargin) != white && at(last - kMargin) != white;
    };
    std::erase_if(sightings, [&](const Sighting& thing) { return isZapper(thing) && willBeHidden(thing); });
    for (Sighting& thing : sightings) {
        if (thing.objectId == OBJECT_RUBY) thing.worth = kWorthOfLastChance;
    }

    const bool switching = vision.front() != hero.isVisionModeOn();
    // The count is lowered at the top of later calls, so it reaches 0 just when solve took the
    // next switch to be possible.
    if (switching) coolFrames_ = getCoolFrames();
    return {planner_.decide(hero, sightings), switching};
}

}  // namespace tools
