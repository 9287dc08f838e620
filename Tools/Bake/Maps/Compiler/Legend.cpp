/*
 * Holds the one table that ties a drawn character to an object id, a role and the rules for its
 * use, and looks characters up in it. The table is searched from the front, so a character listed
 * twice would only give its first entry. Pointers and references to its entries stay valid for the
 * whole run, since the table is a constant with static storage; Mark relies on this. The empty
 * cell has no entry, so looking it up gives null, just as an unknown character does.
 */
#include "Maps/Compiler/Legend.h"

#include <algorithm>
#include <iterator>

#include "Maps/Compiler/Terrain.h"
#include "Play/PlayManager/ObjectIds.h"

namespace bake::maps {
namespace {

using namespace nubbo;

// Special blocks count from a base of their own, while terrain and the loose block count from
// OBJECT_LOCAL_BASE. The slow floor is thus OBJECT_SHARED_BLOCK + 25.
constexpr int shared(int code) {
    return OBJECT_SHARED_BLOCK + code;
}

// 25 and 26 lie in the gap that TerrainTile leaves between kInnerBottomRight, which is 24, and
// kLooseBlock, which is 28. A new tile must not take them.
constexpr int kSlowCode = 25;
constexpr int kFastCode = 26;
// Added to OBJECT_UTIL_BALLOON to give a balloon's id, much as the tutorial cards add 0 to 3 to
// OBJECT_TUTORIAL.
constexpr int kCloudItem = 122;
constexpr int kMagnetItem = 123;
constexpr int kInvisibleItem = 125;

// clang-format off
constexpr Symbol kSymbols[] = {
    {kTerrain, "terrain", Role::Terrain, OBJECT_LOCAL_BASE},
    {'B', "loose block", Role::Block, OBJECT_LOCAL_BASE + int{kLooseBlock}},
    {'%', "fragile block", Role::Block, shared(BLOCK_CODE_FRAGILE)},
    {'?', "button", Role::Block, shared(BLOCK_CODE_BUTTON)},
    {'D', "door", Role::Block, shared(BLOCK_CODE_DOOR_FIRST)},
    {'~', "slow floor", Role::Floor, shared(kSlowCode)},
    {'>', "fast floor", Role::Floor, shared(kFastCode)},
    {'^', "spring", Role::Floor, shared(BLOCK_CODE_JUMP_TILE)},

    {'o', "small candy", Role::Candy, OBJECT_CANDY_1, 1, false, 1},
    {'O', "middle candy", Role::Candy, OBJECT_CANDY_10, 1, false, 10},
    {'@', "large candy", Role::Candy, OBJECT_CANDY_100, 1, false, 100},
    {'$', "big candy", Role::Candy, OBJECT_CANDY_200, 1, false, 200},
    {'*', "white candy", Role::Candy, OBJECT_WHITE_CANDY},
    {'R', "ruby", Role::Item, OBJECT_RUBY},
    {'h', "small hidden candy", Role::Item, OBJECT_HIDDEN_CANDY_5, 3, false, 5},
    {'H', "middle hidden candy", Role::Item, OBJECT_HIDDEN_CANDY_20, 3, false, 20},
    {'&', "large hidden candy", Role::Item, OBJECT_HIDDEN_CANDY_150, 3, false, 150},

    {'x', "bomb", Role::Item, OBJECT_BOMB},
    {'m', "mouse", Role::Item, OBJECT_MOVING_BOMB, 2, false, 0, 5},
    {'<', "missile", Role::Item, OBJECT_MISSILE, 4, false, 0, 9},
    {'a', "air bomb", Role::Item, OBJECT_AIR_BOMB, 5},
    {'z', "green zapper", Role::Item, OBJECT_GREEN_ZAPPER, 3},
    {'w', "white zapper", Role::Item, OBJECT_WHITE_ZAPPER, 3},

    {'T', "tank", Role::Item, OBJECT_TANK},
    {'K', "rocket", Role::Item, OBJECT_ROCKET},
    {'N', "night vision", Role::Item, OBJECT_NIGHT_VISION, 3},
    {'+', "speed-up", Role::Item, OBJECT_SPEED_UP},

    {'y', "yellow zapper", Role::Item, OBJECT_BOSS2_ZAPPER, 2, true},
    {'b', "battery", Role::Item, OBJECT_BATTERY, 2, true},
    {'L', "laser item", Role::Item, OBJECT_BOSS5_LASER, 5, true},
    {'M', "missile item", Role::Item, OBJECT_BOSS5_MISSILE, 5, true},

    {kCheckpoint, "checkpoint", Role::Marker, OBJECT_CHECKPOINT},
    {kGoal, "goal", Role::Marker, OBJECT_END_POINT},
    {'E', "egg gunner", Role::Marker, OBJECT_EGG_BOMB, 4},
    {'1', "tutorial card", Role::Marker, OBJECT_TUTORIAL},
    {'2', "tutorial card", Role::Marker, OBJECT_TUTORIAL + 1},
    {'3', "tutorial card", Role::Marker, OBJECT_TUTORIAL + 2},
    {'4', "tutorial card", Role::Marker, OBJECT_TUTORIAL + 3},
    {'c', "cloud balloon", Role::Marker, OBJECT_UTIL_BALLOON + kCloudItem},
    {'n', "magnet balloon", Role::Marker, OBJECT_UTIL_BALLOON + kMagnetItem},
    {'i', "ghost balloon", Role::Marker, OBJECT_UTIL_BALLOON + kInvisibleItem},
    {'f', "missed balloon", Role::Marker, OBJECT_BALLOON_FAIL},
};
// clang-format on

}  // namespace

const Symbol* findSymbol(char character) {
    // A miss comes back as the table's end, which must not be read, so it is turned into null.
    const auto* found = std::ranges::find(kSymbols, character, &Symbol::character);
    return found == std::end(kSymbols) ? nullptr : found;
}

}  // namespace bake::maps
