// What each kind of candy is worth, and how eating it sounds and looks.
#pragma once

#include <algorithm>

#include "App/SoundKeys.h"
#include "Play/PlayManager/ObjectIds.h"

namespace nubbo::hero {

struct Candy {
    int firstId;
    int ids;
    int points;
    soundKey sound;
    /// The number that floats up from it, if any.
    const char* effect;
};

inline constexpr Candy kCandies[] = {
    {OBJECT_CANDY_1, kCandyColours, 1, soundKey::eat_candy_1, nullptr},
    {OBJECT_CANDY_10, kCandyColours, 10, soundKey::eat_candy_2, "ANIM_ITEM_CANDY_10_EFFECT"},
    {OBJECT_CANDY_100, kCandyColours, 100, soundKey::eat_candy_2, "ANIM_ITEM_CANDY_100_EFFECT"},
    {OBJECT_CANDY_200, 1, 200, soundKey::eat_candy_3, "ANIM_ITEM_CANDY_200_EFFECT"},
    {OBJECT_WHITE_CANDY, 1, 200, soundKey::eat_candy_3, nullptr},
    {OBJECT_HIDDEN_CANDY_5, 1, 5, soundKey::eat_candy_1, "ANIM_ITEM_CANDY_5_EFFECT"},
    {OBJECT_HIDDEN_CANDY_20, 1, 20, soundKey::eat_candy_2, "ANIM_ITEM_CANDY_20_EFFECT"},
    {OBJECT_HIDDEN_CANDY_150, 1, 150, soundKey::eat_candy_2, "ANIM_ITEM_CANDY_150_EFFECT"},
};

/// Null for what is no candy.
inline const Candy* findCandy(int id) {
    const auto* found = std::ranges::find_if(kCandies, [id](const Candy& c) { return isAmong(id, c.firstId, c.ids); });
    return found == std::end(kCandies) ? nullptr : found;
}

}  // namespace nubbo::hero
