// The whole game as a new player meets it: from a first launch through the title's screens, the guided visit to the
// shop and every stage of every chapter, in order, to the ending. Only touches move it on.
#pragma once

#include <iosfwd>
#include <vector>

namespace tools {

class Driver;

struct JourneyReport {
    int stagesCleared = 0;
    /// Half-stars over all stages, as the progress document keeps them.
    int halfStars = 0;
    int fightsLost = 0;
    bool sawEnding = false;
    /// Of the achievements that the achievements screen lists, those that the player holds at the end.
    int achievementsHeld = 0;
    int achievementsListed = 0;
    /// The ids of the listed ones still missing, in the order of the list.
    std::vector<int> achievementsMissing;
};

/// Tells how it goes, a line a stage. Throws DriveError, naming the stage, where the way is blocked.
JourneyReport playJourney(Driver& game, std::ostream& log);

}  // namespace tools
