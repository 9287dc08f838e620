/*
 * Numbers the sound effects and the music tracks. SoundManager turns these numbers into positions
 * in its own name tables, so the two must be changed together.
 */
#pragma once

#include "App/Prelude.h"

namespace nubbo {

/// Each effect is the file of its name in "Sound/effect/". Scripts store the numbers, so the order is fixed.
enum class soundKey : int {
    // Plays nothing: SoundManager ignores this key.
    none = 0,
    // The table of effect names begins with this one, so an effect's index there is its number
    // minus one.
    nubbo_jump = 1,
    nubbo_trans = 2,
    nubbo_emotion_1 = 3,
    nubbo_emotion_2 = 4,
    nubbo_gameover = 5,
    eat_candy_1 = 6,
    eat_candy_2 = 7,
    eat_candy_3 = 8,
    eat_speed1 = 9,
    eat_speed2 = 10,
    eat_speed3 = 11,
    eat_speed4 = 12,
    action_rocket = 13,
    action_tank_lv1 = 14,
    action_tank_lv2 = 15,
    action_tank_lv3 = 16,
    action_vision_on = 17,
    action_vision_off = 18,
    bomb_explosion = 19,
    bomb_elect = 20,
    system_ok = 21,
    system_cancel = 22,
    system_shop = 23,
    system_unlock = 24,
    system_credit = 25,  // loops
    system_high = 26,
    system_equip = 27,
    system_start = 28,
    system_checkpoint = 29,
    system_text = 30,
    attack_missile = 31,
    attack_laser = 32,
    attack_magic = 33,
    attack_staff = 34,
    attack_gun = 35,
    attack_pannel = 36,  // loops
    attack_debuff = 37,
    attack_machine = 38,
    attack_boss_5_gun = 39,
    attack_boss_5_laser = 40,
    attack_boss_5_shield = 41,
    item_normal = 42,
    item_magnet = 43,
    item_booster = 44,
    clear_ruby = 45,
    clear_star_progress_1 = 46,
    clear_star_progress_2 = 47,
    clear_star_progress_3 = 48,
    clear_star_made_1 = 49,
    clear_star_made_2 = 50,
    clear_star_made_3 = 51,
    clear_perfect = 52,
    ending_cheers = 53,
    ending_fireworks = 54,
    hatch_progress_1 = 55,
    hatch_progress_2 = 56,
    hatch_success = 57,
    // SoundManager uses this entry as the upper limit of valid effects and as the expected length
    // of its name table. An effect added after it must take over that role in both places.
    hatch_fail = 58,
};

// Counts from 0, without an entry for silence, so here the number is the table index itself.
enum class musicKey : int {
    main_bgm = 0,
    normal_stage_bgm = 1,
    boss_stage_bgm = 2,
};

}  // namespace nubbo
