#pragma once

#include <string>

#include "Play/PlayManager/ObjectIds.h"

namespace nubbo {

enum specialBlockKind : int {
    SPECIAL_BLOCK_NONE = 0,
    SPECIAL_BLOCK_SLOW = 1,
    SPECIAL_BLOCK_FAST = 2,
    SPECIAL_BLOCK_JUMP_TILE = 3,
};

/// One kind of map object, as the catalogue describes it.
struct tileObject {
    std::string name;
    int id = OBJECT_NONE;
    /// A sprite frame; for a background object, a picture in "BackgroundObjects/".
    std::string fileName;
    /// How far the collision box reaches from the sprite's centre, in window pixels.
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    specialBlockKind specialKind = SPECIAL_BLOCK_NONE;
};

}  // namespace nubbo
