/*
 * Sorts the pieces of an endless run into levels and names a random map for each. drawPiece counts
 * the piece through nextLevel, which raises the level when its length is used up, and then picks a
 * map of the resulting level. A forecast calls nextLevel alone, with dice of its own.
 */
#include "Play/Screens/BlitzScreen/BlitzLevels.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "App/Logger.h"
#include "Core/Clock.h"
#include "Core/Format.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

int randomBelow(int limit) {
    // The least limit of 1 avoids a division by zero; a limit of 0 gives 0.
    return static_cast<int>(lrand48() % std::max(limit, 1));
}

void seedFromClock() {
    srand48(static_cast<long>(currentSeconds()));
}

}  // namespace

BlitzLevels::BlitzLevels(bool allMaps)
    : allMaps_(allMaps), levelCount_(PlayManager::get()->getBlitzLevelCount()), dice_(randomBelow) {
    seedFromClock();
    reset();
}

BlitzLevels::BlitzLevels(int levelCount, Dice dice) : levelCount_(levelCount), dice_(std::move(dice)) {
    reset();
}

void BlitzLevels::reset() {
    level_ = 0;
    piecesAtLevel_ = 0;
    drawLevelLength();
    Logger::log("CHANGE LEVEL COUNT", levelChangeCount_);
}

std::string BlitzLevels::drawPiece() {
    const int map = makeRandomMapNumber();
    // Levels count from 0 here but from 1 in file names: level 0 and map 7 give
    // "Blitz_01_07.nubbomap".
    return format("Blitz_%02d_%02d.nubbomap", level_ + 1, map);
}

int BlitzLevels::nextLevel() {
    // With a length of 3, three calls find 0, 1 and 2 and stay; the fourth finds 3 and levels up,
    // and the 1 set by levelUp already counts that piece.
    if (piecesAtLevel_++ >= levelChangeCount_) levelUp();
    Logger::log("CURRENT LEVEL COUNT", piecesAtLevel_);
    return level_;
}

int BlitzLevels::makeRandomMapNumber() {
    // Counted first, because this piece may be the one that raises the level whose maps are drawn
    // from.
    nextLevel();
    seedFromClock();
    return 1 + randomBelow(PlayManager::get()->getBlitzMapCount(level_, allMaps_));
}

void BlitzLevels::levelUp() {
    piecesAtLevel_ = 1;
    drawLevelLength();
    // With 5 levels, leaving level 4 gives 5, which falls back to 3 and keeps the drawn length;
    // the next rise reaches 4 and sets the length to 1. With a single level the result stays 0.
    if (++level_ >= levelCount_) {
        level_ = std::max(level_ - 2, 0);
    } else if (level_ + 1 == levelCount_) {
        levelChangeCount_ = 1;
    }
    Logger::log("CHANGE LEVEL COUNT", levelChangeCount_);
}

void BlitzLevels::drawLevelLength() {
    // The maximum is the width of the range, not its top; a width of 0 counts as 1.
    levelChangeCount_ = tuning().CHANGE_LEVEL_MIN_COUNT + dice_(std::max(tuning().CHANGE_LEVEL_MAX_COUNT, 1));
}

}  // namespace nubbo
