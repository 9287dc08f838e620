#include "Maps/Compiler/Terrain.h"

#include <algorithm>

#include "Maps/Compiler/Layout.h"

namespace bake::maps {
namespace {

constexpr unsigned kOneVariantIn = 4;

// By which of the cells above and below are terrain, and then by which of those to the left and right are.
constexpr TerrainTile kByNeighbours[4][4] = {
    // neither       the first     the second     both
    {kSingle, kPlatformRight, kPlatformLeft, kPlatform},
    {kColumnBottom, kBottomRight, kBottomLeft, kBottom},
    {kColumnTop, kTopRight, kTopLeft, kTop},
    {kColumn, kRight, kLeft, kFill},
};

/// The terrain goes on beyond the map's sides, under the ground row and above the roof.
bool isTerrain(const Layout& layout, int column, int row) {
    row = std::clamp(row, 0, layout.roofRow.value_or(std::max(row, 0)));
    const Symbol* symbol = findSymbol(layout.at(std::clamp(column, 0, layout.width() - 1), row));
    return symbol && (symbol->role == Role::Terrain || symbol->role == Role::Floor);
}

}  // namespace

TerrainTile chooseTerrainTile(const Layout& layout, int column, int row) {
    const auto has = [&](int right, int up) { return isTerrain(layout, column + right, row + up); };
    const TerrainTile tile = kByNeighbours[has(0, 1) + 2 * has(0, -1)][has(-1, 0) + 2 * has(1, 0)];
    const bool varies = scramble(column, row) % kOneVariantIn == 0;
    if (tile == kTop && varies) return kTopVariant;
    if (tile != kFill) return tile;

    if (!has(-1, 1)) return has(1, 1) ? kInnerTopLeft : kInnerTopBoth;
    if (!has(1, 1)) return kInnerTopRight;
    if (!has(-1, -1)) return kInnerBottomLeft;
    if (!has(1, -1)) return kInnerBottomRight;
    return varies ? kFillVariant : kFill;
}

unsigned scramble(int first, int second) {
    unsigned bits = static_cast<unsigned>(first) * 0x9E3779B1U + static_cast<unsigned>(second) * 0x85EBCA77U;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
    return bits ^ (bits >> 13);
}

}  // namespace bake::maps
