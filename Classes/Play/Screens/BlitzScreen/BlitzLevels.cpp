#include "Play/Screens/BlitzScreen/BlitzLevels.h"

#include <algorithm>
#include <cstdlib>

#include "App/Logger.h"
#include "Core/Clock.h"
#include "Core/Format.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

int randomBelow(int limit) {
    return static_cast<int>(lrand48() % std::max(limit, 1));
}

void seedFromClock() {
    srand48(static_cast<long>(currentSeconds()));
}

}  // namespace

BlitzLevels::BlitzLevels(bool allMaps) : allMaps_(allMaps) {
    seedFromClock();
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
    return format("Blitz_%02d_%02d.nubbomap", level_ + 1, map);
}

int BlitzLevels::makeRandomMapNumber() {
    if (piecesAtLevel_++ >= levelChangeCount_) levelUp();
    Logger::log("CURRENT LEVEL COUNT", piecesAtLevel_);
    seedFromClock();
    return 1 + randomBelow(PlayManager::get()->getBlitzMapCount(level_, allMaps_));
}

void BlitzLevels::levelUp() {
    piecesAtLevel_ = 1;
    drawLevelLength();
    const int levelCount = PlayManager::get()->getBlitzLevelCount();
    if (++level_ >= levelCount) {
        level_ = std::max(level_ - 2, 0);
    } else if (level_ + 1 == levelCount) {
        levelChangeCount_ = 1;
    }
    Logger::log("CHANGE LEVEL COUNT", levelChangeCount_);
}

void BlitzLevels::drawLevelLength() {
    levelChangeCount_ = tuning().CHANGE_LEVEL_MIN_COUNT + randomBelow(tuning().CHANGE_LEVEL_MAX_COUNT);
}

}  // namespace nubbo
