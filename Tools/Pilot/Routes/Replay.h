// Plays a route in the real game, through touches alone.
#pragma once

#include <string>

#include "Pilot/Routes/Route.h"

namespace tools {

class Driver;

struct RunResult {
    bool reachedGoal = false;
    int score = 0;
    int rubies = 0;
    /// From the start to the goal, or to the end of the run.
    float seconds = 0;
    /// Where the hero was at the end, and where it was first hurt or stopped (-1 if never).
    int column = 0;
    int firstMishapColumn = -1;

    std::string describe() const;
};

/// Plays the stage that shows, from its countdown until the hero reaches the goal, dies or is stuck, or until the map
/// has scrolled to `lastScroll`. Tutorial cards are tapped away.
RunResult replay(Driver& game, const Route& route, const Unsteadiness& hands = {}, float lastScroll = 1e9f);

}  // namespace tools
