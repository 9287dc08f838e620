#pragma once

#include <functional>
#include <string>

#include "App/Prelude.h"

namespace nubbo {

/// Draws the pieces of an endless run. The level rises every few pieces; the last level lasts for one piece, and from
/// then on takes turns with the one below it.
class BlitzLevels {
public:
    /// Gives a whole number from 0 to below its argument: how many pieces a level lasts beyond the least.
    using Dice = std::function<int(int)>;

    /// Starts at the first level. With `allMaps`, pieces that use the obstacles of later chapters are drawn too.
    explicit BlitzLevels(bool allMaps);
    /// The levels alone of a run through `levelCount` levels whose lengths `dice` decides, for a forecast of the
    /// stream. It seeds nothing.
    BlitzLevels(int levelCount, Dice dice);

    void reset();
    /// The file name of the next piece.
    std::string drawPiece();
    /// Counts one more piece into the run, and gives its level, counted from 0.
    int nextLevel();

private:
    void levelUp();
    void drawLevelLength();
    int makeRandomMapNumber();

    bool allMaps_ = false;
    int levelCount_ = 0;
    Dice dice_;
    int level_ = 0;
    int piecesAtLevel_ = 0;
    int levelChangeCount_ = 0;
};

}  // namespace nubbo
