/*
 * Answers questions about a drawn map: what is in a cell, which symbols there are, what they add
 * up to and where a cell came from. Lookups of symbols go through `at`, and `marks` builds a new
 * list on each call.
 */
#include "Maps/Compiler/Layout.h"

#include <algorithm>

namespace bake::maps {

char Layout::at(int column, int row) const {
    // Lets callers ask about neighbours beyond any edge, such as row -1, without a check of their
    // own.
    if (column < 0 || column >= width() || row < 0) return kEmpty;
    const std::string& cells = columns[column].cells;
    // Columns may differ in height, and the cells above a short one are empty.
    return row < std::ssize(cells) ? cells[row] : kEmpty;
}

bool Layout::isSolid(int column, int row) const {
    const Symbol* symbol = findSymbol(at(column, row));
    return symbol && symbol->isSolid();
}

// Goes from left to right and up each column from row 0, an order that the map checks depend on.
// Characters without a symbol are left out.
std::vector<Mark> Layout::marks() const {
    std::vector<Mark> found;
    for (int column = 0; column < width(); ++column) {
        for (int row = 0; row < std::ssize(columns[column].cells); ++row) {
            if (const Symbol* symbol = findSymbol(at(column, row))) found.push_back({*symbol, column, row});
        }
    }
    return found;
}

int Layout::candyValue() const {
    int value = 0;
    for (const Mark& mark : marks()) value += mark.symbol.value;
    return value;
}

int Layout::chapterNeeded() const {
    int chapter = 1;
    for (const Mark& mark : marks()) chapter = std::max(chapter, mark.symbol.chapter);
    return chapter;
}

// Places off the map are moved to the nearest origin, though the message keeps the numbers given:
// row 12 in a column with 10 origins blames the last one and still says row 12. Needs at least one
// column with an origin. Another file is named only when the cell came from there.
void Layout::failAt(int column, int row, const std::string& message) const {
    const std::vector<Origin>& origins = columns[std::clamp(column, 0, width() - 1)].origins;
    const Origin& origin = origins[std::min<size_t>(row, origins.size() - 1)];
    origin.fail(message + " (column " + std::to_string(column) + ", row " + std::to_string(row) +
                (origin.file == file ? "" : " of " + file) + ")");
}

}  // namespace bake::maps
