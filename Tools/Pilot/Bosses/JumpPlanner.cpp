/*
 * Searches the next 90 frames for the jumps that touch the most worth. Sightings become bands of
 * height for each frame, and the search carries the best plan from beat to beat over a fixed set
 * of flights. It is made anew about every second frame, also in mid-flight, and only the flight to
 * be on now is kept and turned into a held or lifted finger.
 */
#include "Pilot/Bosses/JumpPlanner.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <climits>

#include "App/ScreenMetrics.h"
#include "Core/Clock.h"
#include "Play/Hero/Candies.h"
#include "Play/Hero/JumpShape.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/Screens/PlayScene.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/ItemLayer2.h"

namespace tools {

using namespace nubbo;

namespace {

// In frames.
constexpr int kBeat = 2;
constexpr int kHorizon = 90;
constexpr int kTap = 2;
// Must stay below the earliest second jump, at 16: the finger is then up in frames 12 to 15 and
// can press anew.
constexpr int kHold = 12;
constexpr int kSecondJumps[] = {0, 16, 22, 28, 34, 42};

// Further sightings are left out of the forecast, since a plan has one bit for each.
constexpr std::size_t kMostSightings = 128;
/// In design pixels. It keeps this clear of what hurts, and aims this deep into what it wants.
constexpr float kMargin = 7;

constexpr int kWorthOfDeath = 5 * kWorthOfHit;
constexpr int kWorthOfItem = 300;
/// Each further frame against something that hurts counts as this part of a hit.
constexpr int kFramesPerHit = 12;
/// So that it does not jump for nothing.
constexpr int kCostOfJump = 1;

int worthOf(int id) {
    if (const hero::Candy* candy = hero::findCandy(id)) return candy->points;
    if (isObstacle(id)) return isBoss2Zapper(id) ? kWorthOfDeath : kWorthOfHit;
    return id == OBJECT_RUBY ? kWorthOfRuby : kWorthOfItem;
}

float toSeconds(int frames) {
    return static_cast<float>(frames) * kFrameSeconds;
}

// Adds one height a frame, the last one at the very end of the phase. A phase of 2.5 frames gives
// heights at 1, 2 and 2.5 frames, so the next phase starts from the right height.
void addRise(std::vector<float>& heights, const hero::JumpPhase& phase) {
    const float start = heights.back();
    for (int frame = 1; toSeconds(frame - 1) < phase.seconds; ++frame) {
        const float t = std::min(toSeconds(frame), phase.seconds);
        heights.push_back(start + phase.speed * t - phase.deceleration * t * t / 2);
    }
}

// Starts from the last height in the list, so it serves for a second jump in the air too. The fall
// is clamped, so the list ends with exactly 0, the landing.
void addJump(std::vector<float>& heights, bool held) {
    const hero::JumpShape shape = hero::getJumpShape(false);
    addRise(heights, shape.first);
    addRise(heights, held ? shape.fullLast : shape.shortLast);
    const float top = heights.back();
    for (int frame = 1; heights.back() > 0; ++frame) {
        heights.push_back(std::max(0.0f, top - tuning().FALLING_G * toSeconds(frame) * toSeconds(frame) / 2));
    }
}

}  // namespace

std::vector<Sighting> lookAtMap(const PlayScene& scene) {
    std::vector<Sighting> sightings;
    for (const MovingLayer* layer : std::array<const MovingLayer*, 2>{scene.getItemLayer(), scene.getBlockLayer()}) {
        for (const Ref<MapTile>& tile : layer->getShownTiles()) {
            const int id = tile->objectSourceID;
            if (tile->state != TILE_SHOWN || isBlockTile(id)) continue;
            const Box box = Box::ofObject(*tile->object, tile->sprite->getPosition() + Vec2{layer->getX(), 0});
            if (box.left > screenSize().width) continue;
            // The hero keeps its place on the screen and the map comes to it, so everything moves
            // at the hero's speed, with a moving bomb's own speed on top.
            const float ownSpeed = id == OBJECT_MOVING_BOMB ? tuning().OBSTACLE_BOMB_MOVING_VELOCITY : 0;
            sightings.push_back(
                {box, {-scene.getNubbo()->getCharacterBaseVelocity() - ownSpeed, 0}, worthOf(id), !isObstacle(id), id});
        }
    }
    return sightings;
}

/// A way through the coming frames: what it has touched, and the flight that it is on now.
struct JumpPlanner::Plan {
    // INT_MIN marks a beat that no plan has reached.
    int worth = INT_MIN;
    std::bitset<kMostSightings> touched;
    // Null when the plan begins on the ground, even if it jumps later.
    const Flight* start = nullptr;
};

/// For each coming frame, the heights at which the hero would touch something.
class JumpPlanner::Forecast {
public:
    Forecast(const Nubbo& hero, float groundY, const std::vector<Sighting>& sightings) {
        const Sprite& sprite = *hero.getCharacterSprite();
        const Box picture = Box::around({sprite.getX(), groundY}, sprite.getScaledSize().centre());
        const Box body = picture.shrunk(hero.getBodyMarginX(), hero.getBodyMarginY());
        for (std::size_t index = 0; index < std::min(sightings.size(), kMostSightings); ++index) {
            const auto& [box, velocity, worth, touchesPicture, objectId] = sightings[index];
            const Box& own = touchesPicture ? picture : body;
            const float margin = (worth < 0 ? kMargin : -kMargin) * posScale();
            for (int frame = 1; frame <= kHorizon; ++frame) {
                const auto [dx, dy] = velocity * toSeconds(frame);
                if (box.left + dx - margin > own.right || box.right + dx + margin < own.left) continue;
                // With the hero's box from 100 to 160 on the ground, something that hurts from 90
                // to 130 and a margin of 7, low is 90 - 7 - 160 = -77 and high is 130 + 7 - 100 =
                // 37: the hero must be above 37 in that frame.
                bands_[frame].push_back(
                    {box.bottom + dy - margin - own.top, box.top + dy + margin - own.bottom, index, worth});
            }
        }
    }

    void pass(Plan& plan, int frame, float height) const {
        if (frame > kHorizon) return;
        for (const Band& band : bands_[frame]) {
            if (height < band.low || height > band.high) continue;
            // An item counts once. A hit costs 2000 in its first frame and 166 in each further
            // one, so three frames cost 2332.
            const bool isNew = !plan.touched[band.index];
            plan.touched.set(band.index);
            // When it cannot keep the whole margin, the briefest brush is the likeliest miss.
            plan.worth += isNew ? band.worth : std::min(band.worth, 0) / kFramesPerHit;
        }
    }

private:
    struct Band {
        float low;
        float high;
        std::size_t index;
        int worth;
    };

    std::array<std::vector<Band>, kHorizon + 1> bands_;
};

std::vector<JumpPlanner::Flight> JumpPlanner::makeFlights() {
    std::vector<Flight> flights;
    for (const bool held : {false, true}) {
        for (const int secondJump : kSecondJumps) {
            std::vector<float> heights{0};
            addJump(heights, held);
            if (secondJump + kBeat >= std::ssize(heights)) continue;
            if (secondJump > 0) {
                // Cuts the first jump off at the second: for 16, the heights 0 to 16 stay and the
                // new rise starts from the last of them.
                heights.resize(secondJump + 1);
                addJump(heights, false);
            }
            flights.push_back({held, secondJump, std::move(heights)});
        }
    }
    return flights;
}

const JumpPlanner::Flight* JumpPlanner::choose(const Forecast& forecast) const {
    // The best way to be on the ground at each beat.
    constexpr int kLastBeat = kHorizon / kBeat;
    std::array<Plan, kLastBeat + 1> best;
    const auto arrive = [&](Plan plan, int frame) {
        // Rounds up to a later beat: a landing at frame 7 gives beat 4, one at frame 8 gives beat
        // 5, so there is a frame on the ground before the next jump. Landings at or past the
        // horizon all meet at the last beat.
        const int beat = std::min((frame + kBeat) / kBeat, kLastBeat);
        while (++frame <= beat * kBeat) forecast.pass(plan, frame, 0);
        if (plan.worth > best[beat].worth) best[beat] = plan;
    };
    const auto fly = [&](Plan plan, const Flight& flight, int frame, int flown) {
        while (++flown < std::ssize(flight.heights)) forecast.pass(plan, ++frame, flight.heights[flown]);
        plan.worth -= flight.secondJump > 0 ? 2 * kCostOfJump : kCostOfJump;
        arrive(plan, frame);
    };

    const auto hasJumpedAgain = [this](const Flight& flight) {
        return flight.secondJump > 0 && flight.secondJump < frame_;
    };
    // On the ground, plans start at beat 0. In the air they start from the flight under way, which
    // may be swapped for one with the same first press while neither has had its second jump, as
    // their heights up to now are the same.
    if (!flight_) best[0].worth = 0;
    for (const Flight& flight : flights_) {
        if (!flight_ || flight.held != flight_->held) continue;
        const bool isOpen = !hasJumpedAgain(*flight_) && !hasJumpedAgain(flight);
        if (isOpen || &flight == flight_) fly({0, {}, &flight}, flight, 0, frame_);
    }

    for (int beat = 0; beat < kLastBeat; ++beat) {
        Plan plan = best[beat];
        // Not reached, and taking anything off INT_MIN would overflow.
        if (plan.worth == INT_MIN) continue;
        arrive(plan, beat * kBeat);
        for (const Flight& flight : flights_) {
            if (beat == 0) plan.start = &flight;
            fly(plan, flight, beat * kBeat, 0);
        }
    }
    return best[kLastBeat].start;
}

bool JumpPlanner::decide(const Nubbo& hero, const std::vector<Sighting>& sightings) {
    // Filled once and then left alone, since flight_ points into it.
    if (flights_.empty()) flights_ = makeFlights();
    const auto isPressed = [this] {
        if (!flight_) return false;
        const int sinceSecond = frame_ - flight_->secondJump;
        return frame_ < (flight_->held ? kHold : kTap) || (sinceSecond >= 0 && sinceSecond < kTap);
    };
    // A transformation holds the hero where it is.
    if (hero.getRunningState() != RUNNING_RUN) return isPressed();

    const bool standing = hero.getJumpingState() == JUMPING_GROUND;
    if (standing) {
        groundY_ = hero.getCharacterSprite()->getY();
        // Landed: counting from 0 again lets the search run in this same frame.
        if (std::exchange(flight_, nullptr)) frame_ = 0;
    }
    if (frame_ % kBeat == 0 && (standing || flight_)) {
        flight_ = choose(Forecast(hero, groundY_, sightings));
        if (standing) frame_ = 0;
    }
    const bool pressed = isPressed();
    ++frame_;
    return pressed;
}

}  // namespace tools
