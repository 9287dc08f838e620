#pragma once

#include "Pilot/Routes/Route.h"
#include "Pilot/Search/Course.h"

namespace tools {

struct Plan {
    /// When none is found, the route is the one that came furthest.
    bool found = false;
    Route route;
    int score = 0;
    /// Where the furthest attempts ended, and whether for want of a ruby.
    int lastColumn = 0;
    bool missedRuby = false;
};

/// Searches for the route that takes all the rubies and the most candies of a course with the fewest touches, and is
/// never hurt or stopped, also with its touches `slackFrames` early or late. A course without an end point ends at
/// `lastScroll`.
Plan planRoute(const Course& course, int slackFrames, float lastScroll = 1e9f);

}  // namespace tools
