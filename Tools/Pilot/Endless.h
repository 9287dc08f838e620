// Proof that the pieces of the endless mode can be played: each alone, in the real game, at the slowest and the fastest
// speed at which its level comes, through touches that a forecast plans and the game then confirms.
#pragma once

#include <string>
#include <vector>

#include "Drive/DriveOptions.h"

namespace tools {

/// A piece of the endless mode.
struct EndlessPiece {
    /// Both count from 1.
    int level = 0;
    int number = 0;
    /// Whether it is among the pieces that are played before a third chapter is open.
    bool early = true;
    /// As in Content/Maps; it may use the shared segments.
    std::string text;
};

/// In design pixels a second.
struct PieceSpeeds {
    float slowest = 0;
    float fastest = 0;
};

struct PieceRun {
    float speed = 0;
    int touches = 0;
    /// The most frames by which every touch may come early or late.
    int slackFrames = 0;
};

struct PieceReport {
    int level = 0;
    int number = 0;
    int columns = 0;
    std::vector<PieceRun> runs;
    /// Why the piece is not fit to ship; empty when it is.
    std::vector<std::string> faults;
};

/// The pieces in Content/Maps, of one level or of all for 0, as the baked map list counts them.
std::vector<EndlessPiece> listPieces(int level = 0);

/// Where the stream of a run through `levelCount` levels can put a level, over its first pass and one more round of
/// the levels that it repeats. Needs a game that has loaded its tuning.
PieceSpeeds speedsOfLevel(int level, int levelCount);
/// The same for as many levels as the running game's map list has.
PieceSpeeds speedsOfLevel(int level);

/// Checks that the piece has no objects of a chapter after its level, and plays it as the only one of the first level,
/// at both speeds of its own. It comes after plain ground, as the end of any piece is, so that the hero meets it at
/// speed and with what lies in it yet to be set off.
PieceReport checkPiece(const DriveOptions& options, const EndlessPiece& piece);

}  // namespace tools
