// What the numbers in a map stand for. Behaviour follows from the id alone; the catalogue adds pictures and boxes.
#pragma once

#include "App/Prelude.h"

namespace nubbo {

/// The side of a map tile in design pixels.
inline constexpr float kTileSize = 64;

/// Where a kind has several ids, the name is that of the first.
enum ObjectId : int {
    OBJECT_NONE = -1,
    OBJECT_BLOCK = 1000,
    OBJECT_RUBY = 2000,
    OBJECT_CANDY_1 = 2001,
    OBJECT_CANDY_10 = 2006,
    OBJECT_CANDY_100 = 2011,
    OBJECT_CANDY_200 = 2020,
    OBJECT_WHITE_CANDY = 2021,
    OBJECT_HIDDEN_CANDY_5 = 2100,
    OBJECT_HIDDEN_CANDY_20 = 2101,
    OBJECT_HIDDEN_CANDY_150 = 2102,
    OBJECT_BOMB = 3000,
    OBJECT_AIR_BOMB = 3001,
    OBJECT_MOVING_BOMB = 3010,
    OBJECT_MISSILE = 3011,
    OBJECT_GREEN_ZAPPER = 3100,
    OBJECT_WHITE_ZAPPER = 3110,
    OBJECT_BOSS2_ZAPPER = 3120,
    OBJECT_BOSS2_OBSTACLE = 3999,
    OBJECT_TANK = 4000,
    OBJECT_ROCKET = 4001,
    OBJECT_NIGHT_VISION = 4002,
    OBJECT_BOSS5_LASER = 4010,
    OBJECT_BOSS5_MISSILE = 4011,
    OBJECT_CHECKPOINT = 5000,
    OBJECT_EGG_BOMB = 5002,
    OBJECT_END_POINT = 5003,
    OBJECT_TUTORIAL = 5010,
    OBJECT_BATTERY = 5100,
    OBJECT_SPEED_UP = 5101,
    /// Plus the id of the utility item on offer.
    OBJECT_UTIL_BALLOON = 6000,
    OBJECT_BALLOON_FAIL = 6200,
    OBJECT_SHARED_BLOCK = 8000,
    /// In a map file only: plus k, the block k of whichever chapter the map is played in.
    OBJECT_LOCAL_BASE = 9000,
};

/// The last two digits of a block's id.
enum BlockCode : int {
    BLOCK_CODE_FRAGILE = 17,
    BLOCK_CODE_BUTTON = 27,
    BLOCK_CODE_DOOR_FIRST = 30,
    BLOCK_CODE_DOOR_LAST = 32,
    BLOCK_CODE_JUMP_TILE = 33,
};

inline constexpr int kBlocksPerChapter = 100;
inline constexpr int kCandyColours = 5;
inline constexpr int kZapperLengths = 4;
inline constexpr int kTutorialCards = 4;
inline constexpr int kRubiesPerStage = 3;

/// Whether the id is one of the `count` that begin with `first`.
constexpr bool isAmong(int id, int first, int count) {
    return id >= first && id < first + count;
}

constexpr bool isBlockTile(int id) {
    return isAmong(id, OBJECT_BLOCK, 1000) || isAmong(id, OBJECT_SHARED_BLOCK, 1000);
}
// These four look at the code alone, so they are for ids that are known to be blocks.
constexpr bool isFragileBlock(int id) {
    return id % kBlocksPerChapter == BLOCK_CODE_FRAGILE;
}
constexpr bool isButtonBlock(int id) {
    return id % kBlocksPerChapter == BLOCK_CODE_BUTTON;
}
constexpr bool isDoorBlock(int id) {
    return id % kBlocksPerChapter >= BLOCK_CODE_DOOR_FIRST && id % kBlocksPerChapter <= BLOCK_CODE_DOOR_LAST;
}
constexpr bool isJumpTile(int id) {
    return id % kBlocksPerChapter == BLOCK_CODE_JUMP_TILE;
}

/// The candies that everybody can see, which the map reader moves into the terrain grid.
constexpr bool isGridCandy(int id) {
    return isAmong(id, OBJECT_CANDY_1, 99);
}
constexpr bool isSmallCandy(int id) {
    return isAmong(id, OBJECT_CANDY_1, kCandyColours);
}
constexpr bool isMiddleCandy(int id) {
    return isAmong(id, OBJECT_CANDY_10, kCandyColours);
}
constexpr bool isLargeCandy(int id) {
    return isAmong(id, OBJECT_CANDY_100, kCandyColours);
}
constexpr bool isHiddenCandy(int id) {
    return id >= OBJECT_HIDDEN_CANDY_5 && id <= OBJECT_HIDDEN_CANDY_150;
}
/// The lowest night-vision level, from 1, that shows a hidden candy.
constexpr int visionLevelToSee(int hiddenCandyId) {
    return hiddenCandyId - OBJECT_HIDDEN_CANDY_5 + 1;
}

/// Whatever hurts.
constexpr bool isObstacle(int id) {
    return isAmong(id, OBJECT_BOMB, 1000);
}
/// The obstacles that weapons destroy: bombs and missiles.
constexpr bool isBomb(int id) {
    return isAmong(id, OBJECT_BOMB, 100);
}
constexpr bool isFlyingBomb(int id) {
    return isAmong(id, OBJECT_MOVING_BOMB, 10);
}
constexpr bool isGreenZapper(int id) {
    return isAmong(id, OBJECT_GREEN_ZAPPER, kZapperLengths);
}
constexpr bool isWhiteZapper(int id) {
    return isAmong(id, OBJECT_WHITE_ZAPPER, kZapperLengths);
}
constexpr bool isBoss2Zapper(int id) {
    return isAmong(id, OBJECT_BOSS2_ZAPPER, kZapperLengths);
}

constexpr bool isTutorialTrigger(int id) {
    return isAmong(id, OBJECT_TUTORIAL, kTutorialCards);
}
/// Only the cloud, the magnet and invisibility are offered on the way.
constexpr bool isUtilBalloon(int id) {
    const int item = id - OBJECT_UTIL_BALLOON;
    return item == 122 || item == 123 || item == 125;
}

}  // namespace nubbo
