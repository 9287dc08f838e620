#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Maps/Compiler/Legend.h"
#include "Maps/Compiler/MapName.h"
#include "Maps/Compiler/SourceLine.h"

namespace bake::maps {

struct Column {
    /// From the ground row up. Whatever lies above is empty.
    std::string cells;
    /// Where each cell was written; never empty.
    std::vector<Origin> origins;
};

/// A character of a map, at its place.
struct Mark {
    const Symbol& symbol;
    int column;
    int row;

    /// The column that the game has it in: a thing that moves sets out further on than it is drawn.
    int startColumn() const { return column + symbol.headStart; }
};

struct PlacedScenery {
    std::string name;
    int column;
    Origin origin;
};

/// A map's source, read and put together. Columns and rows count from 0, rows upwards from the ground's.
struct Layout {
    std::string file;
    MapName name;
    std::string title;
    int gradeCandy = 0;
    int mapCount = 0;
    std::optional<int> roofRow;
    /// Without it, scenery is scattered.
    std::optional<std::vector<PlacedScenery>> scenery;
    std::vector<Column> columns;

    int width() const { return static_cast<int>(columns.size()); }
    char at(int column, int row) const;
    bool isSolid(int column, int row) const;
    /// By column, then by row.
    std::vector<Mark> marks() const;
    /// What all of its candies are worth.
    int candyValue() const;
    /// The first chapter in which all of its objects can be shown.
    int chapterNeeded() const;

    /// Reports a mistake at the line that this cell was drawn in.
    [[noreturn]] void failAt(int column, int row, const std::string& message) const;
};

}  // namespace bake::maps
