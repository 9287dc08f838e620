// The tiles of which every chapter has its own set, and the choice among them.
#pragma once

namespace bake::maps {

struct Layout;

/// The last two digits of a tile's id and of its frame's name. The gaps are the codes of the special blocks.
enum TerrainTile : int {
    kTopLeft = 1,
    kTop,
    kTopRight,
    kTopVariant,
    kLeft,
    kFill,
    kRight,
    kFillVariant,
    kBottomLeft,
    kBottom,
    kBottomRight,
    kPlatformLeft,
    kPlatform,
    kPlatformRight,
    kSingle,
    kColumnTop,
    kColumn = 18,
    kColumnBottom,
    // A fill whose neighbour across that corner is open.
    kInnerTopLeft,
    kInnerTopRight,
    kInnerTopBoth,
    kInnerBottomLeft,
    kInnerBottomRight,
    kLooseBlock = 28,
};

/// The tile for a cell of terrain, from its neighbours.
TerrainTile chooseTerrainTile(const Layout& layout, int column, int row);

/// A number that looks random, and is the same on every machine.
unsigned scramble(int first, int second);

}  // namespace bake::maps
