#pragma once

#include <string>

#include "App/Prelude.h"

namespace nubbo {

/// Draws the pieces of an endless run. The level rises every few pieces; the last level lasts for one piece, and from
/// then on takes turns with the one below it.
class BlitzLevels {
public:
    /// Starts at the first level. With `allMaps`, pieces that use the obstacles of later chapters are drawn too.
    explicit BlitzLevels(bool allMaps);

    void reset();
    /// The file name of the next piece.
    std::string drawPiece();

private:
    void levelUp();
    void drawLevelLength();
    int makeRandomMapNumber();

    bool allMaps_;
    int level_ = 0;
    int piecesAtLevel_ = 0;
    int levelChangeCount_ = 0;
};

}  // namespace nubbo
