#pragma once

#include "Core/Ref.h"
#include "Play/PlayManager/ObjectIds.h"

namespace nubbo {

class ScaledSprite;
struct tileObject;

enum mapTileState : int {
    /// Left behind.
    TILE_PASSED = 0,
    TILE_SHOWN = 1,
    /// Not in reach yet.
    TILE_PENDING = 2,
    /// Eaten, exploded, broken, or an open door.
    TILE_USED = 3,
};

/// An object placed on a map, or a cell of its grid. Tiles are counted because a layer may still show one when the
/// piece it came from is gone.
struct MapTile : Object {
    MapTile(int column, int row, int id) : x(column), y(row + 1), objectSourceID(id) {}

    bool isEmpty() const { return objectSourceID == OBJECT_NONE; }
    /// Gives the tile a state for a new attempt.
    void restart(mapTileState newState) {
        state = newState;
        magnet = false;
    }

    /// The column in the world; the pieces of a streamed map continue each other's columns.
    int x;
    /// The row, upwards from 1.
    int y;
    int objectSourceID;
    mapTileState state = TILE_PENDING;
    /// The layer that shows the tile sets both, for as long as it does.
    ScaledSprite* sprite = nullptr;
    const tileObject* object = nullptr;
    /// A magnet is pulling the tile to the hero.
    bool magnet = false;
};

}  // namespace nubbo
