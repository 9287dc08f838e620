#pragma once

#include <algorithm>
#include <vector>

#include "Play/PlayManager/ObjectIds.h"
#include "Play/World/Box.h"

namespace nubbo {
class PlayScene;
}

namespace tools {

/// A map as the search sees it: plain values in design pixels, taken from a stage that has just been entered.
struct Course {
    /// Anything but terrain.
    struct Thing {
        int id;
        int column;
        nubbo::Box box;
    };
    struct Block {
        int id = nubbo::OBJECT_NONE;
        nubbo::specialBlockKind kind = nubbo::SPECIAL_BLOCK_NONE;
    };

    /// Without `goodies`, candies and rubies are left out. The window must be 960 by 640.
    Course(nubbo::PlayScene& scene, bool goodies);

    /// `row` counts from 1. Null where there is none.
    const Block* getBlock(int column, int row) const {
        if (column < 0 || column >= columns || row < 1 || row > rows) return nullptr;
        const Block& block = blocks[column * rows + row - 1];
        return block.id == nubbo::OBJECT_NONE ? nullptr : &block;
    }
    /// The index of the first thing in that column or beyond it.
    int getFirstThing(int column) const { return firstThings[std::clamp(column, 0, columns)]; }

    int columns = 0;
    int rows = 0;
    std::vector<Block> blocks;
    /// Both from left to right. Movers are the mice and missiles.
    std::vector<Thing> things;
    std::vector<Thing> movers;
    std::vector<int> firstThings;
    std::vector<int> rubyColumns;

    bool flight = false;
    float velocity = 0;
    float heroX = 0;
    float heroY = 0;
    /// The hero's sprite, of which the body's box is a part.
    engine::Size heroSize;
    engine::Size bulletSize;
    int eggShotFrames = 0;
    /// From a touch to the tank's shot.
    int tankShotFrames = 0;
};

}  // namespace tools
