// Proof that the stages can be played: finding their routes, and checking them in the real game.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "Play/PlayManager/PlayManager.h"

namespace tools {

class Driver;

/// Both count from 1.
struct StageNumber {
    int chapter = 0;
    int stage = 0;
};

struct StageReport {
    StageNumber number;
    nubbo::stageTag tag = nubbo::STAGE_TAG_NORMAL;
    bool cleared = false;
    int halfStars = 0;
    int score = 0;
    float seconds = 0;
    /// The most frames by which every touch of the safe route may be early or late.
    int slackFrames = 0;
    bool clearsIdle = false;
    /// Why the stage is not fit to ship; empty when it is.
    std::vector<std::string> faults;
};

/// Every stage that has a map; of one chapter, or of all for 0.
std::vector<StageNumber> listStages(int chapter = 0);

/// Searches for a stage's routes and stores them, telling how it goes. Returns whether it found them.
bool solveStage(Driver& game, StageNumber number, std::ostream& log);

/// Plays a stage's stored routes, or has a boss's player fight it.
StageReport checkStage(Driver& game, StageNumber number);

}  // namespace tools
