// Decides when to jump over flat ground, among things that move in straight lines. It looks a second and a half ahead,
// and thinks again every few frames. Lengths are window pixels, speeds pixels a second.
#pragma once

#include <vector>

#include "Play/World/Box.h"

namespace nubbo {
class Nubbo;
class PlayScene;
}  // namespace nubbo

namespace tools {

struct Sighting {
    /// Where it is now; for a shot that is yet to be fired, where it would be had it always been under way.
    nubbo::Box box;
    engine::Vec2 velocity;
    /// Below 0 for what hurts.
    int worth = 0;
    /// Whether it touches the hero's whole picture, and not only its body.
    bool touchesPicture = true;
    /// What it is in the catalogue, for a player that tells things apart.
    int objectId = 0;
};

inline constexpr int kWorthOfHit = -2000;
inline constexpr int kWorthOfRuby = 900;

/// The map's candies, items and obstacles that are on the screen.
std::vector<Sighting> lookAtMap(const nubbo::PlayScene& scene);

class JumpPlanner {
public:
    /// Whether to hold the jump side in this frame. Ask in every frame.
    bool decide(const nubbo::Nubbo& hero, const std::vector<Sighting>& sightings);

private:
    /// One way to leave the ground and come back.
    struct Flight {
        bool held = false;
        /// The frame of the second jump; 0 for none.
        int secondJump = 0;
        /// Above the ground, frame by frame.
        std::vector<float> heights;
    };
    struct Plan;
    class Forecast;

    static std::vector<Flight> makeFlights();
    /// The best flight to be on now; null for staying on the ground.
    const Flight* choose(const Forecast& forecast) const;

    std::vector<Flight> flights_;
    const Flight* flight_ = nullptr;
    /// Counted from the take-off, or from the landing.
    int frame_ = 0;
    float groundY_ = 0;
};

}  // namespace tools
