// Every number that shapes play, named as in the tuning files. Speeds and most lengths are already in window pixels;
// TuningKeys.cpp tells which. A _FREQ is a chance from 0 to 1, a _TIMES a factor.
#pragma once

#include "App/Prelude.h"

namespace nubbo {

struct GeneralTuning {
    // Jumping and falling: heights in tiles, durations in seconds.
    float MAX_JUMP_BLOCK_NUMBER = 0;
    float MAX_JUMP_UP_DURATION = 0;
    float FULL_JUMP_UP_LAST_DURATION_TIMES = 0;
    float HALF_JUMP_UP_LAST_DURATION_TIMES = 0;
    float FULL_JUMP_UP_LAST_V0_TIMES = 0;
    float HALF_JUMP_UP_LAST_V0_TIMES = 0;
    float FALLING_G = 0;
    float MAX_JUMP_BLOCK_NUMBER_ON_JUMP_TILE = 0;
    float MAX_JUMP_UP_DURATION_ON_JUMP_TILE = 0;

    // The speed-up object.
    float ACCEL_OBJECT_ACCEL_ADD = 0;
    int ACCEL_OBJECT_MAX_COUNT = 0;
    float ACCEL_OBJECT_DURATION = 0;
    float ACCEL_OBJECT_REMOVE_DURATION = 0;

    // Propeller flight and gliding, per frame.
    float NUBBO_FLYING_VELOCITY = 0;
    float NUBBO_GLIDING_VELOCITY = 0;
    float NUBBO_FLYING_ACCEL = 0;
    float NUBBO_FLYING_ACCEL_ACCEL = 0;
    float NUBBO_GLIDING_ACCEL = 0;
    float NUBBO_GLIDING_ACCEL_ACCEL = 0;

    // The band, in tiles, in which the camera leaves the hero alone.
    float MAX_NUBBO_HEIGHT_TIMES = 0;
    float MIN_NUBBO_HEIGHT_TIMES = 0;

    // Running speed, what adds to it, and the parallax factors.
    float MAP_RUNNING_VELOCITY = 0;
    float MAP_BACKGROUND_VELOCITY_TIMES = 0;
    float MAP_BACKOBJECT_VELOCITY_TIMES = 0;
    float MAP_ROCKET_1_VELOCITY_ADD = 0;
    float MAP_ROCKET_2_VELOCITY_ADD = 0;
    float MAP_ROCKET_3_VELOCITY_ADD = 0;
    float MAP_FAST_BLOCK_VELOCITY_ADD = 0;
    float MAP_SLOW_BLOCK_VELOCITY_ADD = 0;
    float MAP_TRANSFORM_END_BOOST_VELOCITY_TIMES = 0;

    // How much the running speed changes in a frame.
    float NUBBO_V_UP_ACCEL = 0;
    float NUBBO_V_DOWN_ACCEL = 0;

    // Seconds that a form lasts, by level.
    int ROCKET_ITEM_1_DURATION = 0;
    int ROCKET_ITEM_2_DURATION = 0;
    int ROCKET_ITEM_3_DURATION = 0;
    int TANK_ITEM_1_DURATION = 0;
    int TANK_ITEM_2_DURATION = 0;
    int TANK_ITEM_3_DURATION = 0;
    int VISION_ITEM_1_DURATION = 0;
    int VISION_ITEM_2_DURATION = 0;
    int VISION_ITEM_3_DURATION = 0;

    // Seconds between two uses of a form, by level.
    float TANK_ITEM_1_COOL_TIME = 0;
    float TANK_ITEM_2_COOL_TIME = 0;
    float TANK_ITEM_3_COOL_TIME = 0;
    float VISION_ITEM_1_COOL_TIME = 0;
    float VISION_ITEM_2_COOL_TIME = 0;
    float VISION_ITEM_3_COOL_TIME = 0;

    // Things that fly. The egg gunner's place counts from the right edge.
    float OBSTACLE_BOMB_MOVING_VELOCITY = 0;
    float OBSTACLE_BOMB_FLYING_VELOCITY = 0;
    float TANK_ITEM_2_BULLET_SPEED = 0;
    float TANK_ITEM_2_BULLET_DISTANCE = 0;
    float OBSTACLE_BOMB_EGG_FIXED_X = 0;

    // Endless mode: a level lasts MIN pieces and up to MAX - 1 more.
    int CHANGE_LEVEL_MAX_COUNT = 0;
    int CHANGE_LEVEL_MIN_COUNT = 0;
    float BLITZ_MAP_ADDED_VELOCITY_PER_LEV = 0;
    float BLITZ_MAP_DEFAULT_VELOCITY = 0;

    // The part of its way to the hero that a pulled candy covers in a frame.
    float MAGNET_X_VELOCITY_TIMES = 0;
    float MAGNET_Y_VELOCITY_TIMES = 0;

    // The haste item.
    float HASTE_ITEM_VELOCITY_ADD = 0;
};

struct Boss1Tuning {
    float BOSS_1_MAP_RUNNING_VELOCITY = 0;
    float BOSS_1_NUBBO_FIXED_POINT_X = 0;
    float BOSS_1_PINK_FIXED_POINT_X = 0;
    int BOSS_1_MAX_HP = 0;

    // Which bomb is thrown, and when.
    float BOSS_1_BOMB_BLACK_FREQ = 0;
    float BOSS_1_BOMB_BLUE_FREQ = 0;
    float BOSS_1_BOMB_INTERVAL_1 = 0;
    float BOSS_1_BOMB_INTERVAL_2 = 0;
    float BOSS_1_BOMB_INTERVAL_3 = 0;
    float BOSS_1_BOMB_INTERVAL_1_FREQ = 0;
    float BOSS_1_BOMB_INTERVAL_2_FREQ = 0;

    // What bombs burst into.
    float BOSS_1_BLUE_BULLET_SPEED = 0;
    float BOSS_1_RED_BULLET_SPEED = 0;
    int BOSS_1_BLUE_BULLET_NUMBER = 0;
    int BOSS_1_RED_BULLET_NUMBER = 0;
    float BOSS_1_STAR_FREQ = 0;

    // Damage to the boss.
    float BOSS_1_BULLET_LV_1_DAMAGE = 0;
    float BOSS_1_BULLET_LV_2_DAMAGE = 0;
    float BOSS_1_BULLET_LV_3_DAMAGE = 0;
    float BOSS_1_BOMB_BULLET_DAMAGE = 0;
};

struct Boss2Tuning {
    float BOSS_2_MAP_RUNNING_VELOCITY = 0;
    float BOSS_2_NUBBO_FIXED_POINT_X = 0;
    int BOSS_2_MAX_HP = 0;

    // Attacks.
    float BOSS_2_BULLET_FREQ = 0;
    float BOSS_2_ATTACK_INTERVAL_1 = 0;
    float BOSS_2_ATTACK_INTERVAL_2 = 0;
    float BOSS_2_ATTACK_INTERVAL_3 = 0;
    float BOSS_2_ATTACK_INTERVAL_1_FREQ = 0;
    float BOSS_2_ATTACK_INTERVAL_2_FREQ = 0;
    float BOSS_2_BULLET_SPEED = 0;
    float BOSS_2_ROCKET_SPEED = 0;

    // Batteries and health.
    int BOSS_2_BATTERY_NUMBER_TO_OVERCHARGE = 0;
    int BOSS_2_HUNTER_CHARGE_HP = 0;
    int BOSS_2_BULLET_HP = 0;
    int BOSS_2_ROCKET_HP = 0;
};

struct Boss3Tuning {
    float BOSS_3_MAP_RUNNING_VELOCITY = 0;
    float BOSS_3_NUBBO_FIXED_POINT_X = 0;

    // Which attack comes, and when.
    float BOSS_3_BALL_FREQ = 0;
    float BOSS_3_WALL_FREQ = 0;
    float BOSS_3_DEBUF_FREQ = 0;
    float BOSS_3_DEBUF_DURATION = 0;
    float BOSS_3_BALL_TWICE_FREQ = 0;
    float BOSS_3_ATTACK_INTERVAL_1 = 0;
    float BOSS_3_ATTACK_INTERVAL_2 = 0;
    float BOSS_3_ATTACK_INTERVAL_3 = 0;
    float BOSS_3_ATTACK_INTERVAL_1_FREQ = 0;
    float BOSS_3_ATTACK_INTERVAL_2_FREQ = 0;

    // How attacks move.
    float BOSS_3_BALL_SPEED = 0;
    float BOSS_3_WALL_SPEED = 0;
    float BOSS_3_TARGET_DURATION = 0;
    float BOSS_3_TARGET_SPEED_TIMES = 0;
};

struct Boss4Tuning {
    float BOSS_4_MAX_HP = 0;
    float BOSS_4_NUBBO_FIXED_POINT_X = 0;
    float BOSS_4_MAGNET_FIXED_POINT_X = 0;
    float BOSS_4_METAL_FIXED_POINT_X = 0;
    float BOSS_4_BELT_RUNNING_VELOCITY = 0;

    // The magnet crane.
    float BOSS_4_MAGNET_ON_VELOCITY = 0;
    float BOSS_4_MAGNET_ON_ACCEL = 0;
    float BOSS_4_MAGNET_OFF_VELOCITY = 0;
    float BOSS_4_MAGNET_OFF_ACCEL = 0;

    // What comes along the belt, and when.
    float BOSS_4_ATTACK_INTERVAL = 0;
    float BOSS_4_OBJECT_INTERVAL = 0;
    float BOSS_4_OBJECT_NUMBER_2_FREQ = 0;
    float BOSS_4_OBJECT_NUMBER_3_FREQ = 0;
    float BOSS_4_WEIGHT_FREQ = 0;
    float BOSS_4_BOMB_FREQ = 0;
    float BOSS_4_ITEM_STAR_FREQ = 0;
    float BOSS_4_ITEM_LAR_CANDY_FREQ = 0;

    // Attacks.
    float BOSS_4_ROCKET_FREQ = 0;
    float BOSS_4_ROCKET_VELOCITY = 0;
    float BOSS_4_ROCKET_DELAY = 0;
    float BOSS_4_LASER_FREQ = 0;
    float BOSS_4_LASER_DELAY = 0;
};

struct Boss5Tuning {
    int BOSS_5_MAX_HP = 0;
    float BOSS_5_MAP_RUNNING_VELOCITY = 0;
    float BOSS_5_NUBBO_FIXED_POINT_X = 0;

    // The hero's weapons.
    float BOSS_5_NUBBO_BB_VELOCITY = 0;
    float BOSS_5_NUBBO_MISSILE_VELOCITY = 0;
    int BOSS_5_NUBBO_BB_DAMAGE = 0;
    int BOSS_5_NUBBO_LASER_DAMAGE = 0;
    int BOSS_5_NUBBO_MISSILE_DAMAGE = 0;
    int BOSS_5_NUBBO_LASER_BUDGET = 0;
    int BOSS_5_NUBBO_MISSILE_BUDGET = 0;

    // First phase.
    int BOSS_5_PHASE_1_BULLET_COUNT = 0;
    float BOSS_5_PHASE_1_BULLET_VELOCITY = 0;
    int BOSS_5_PHASE_1_LASER_ON_FRAME = 0;
    float BOSS_5_PHASE_1_ROCKET_VELOCITY = 0;
    int BOSS_5_PHASE_1_ROCKET_HP = 0;
    float BOSS_5_PHASE_1_ROCKET_TARGET_SPEED_TIMES = 0;
    float BOSS_5_PHASE_1_DELAY = 0;

    // Item drops.
    float BOSS_5_ITEM_LASER_FREQ = 0;
    float BOSS_5_ITEM_ROCKET_FREQ = 0;
    float BOSS_5_ITEM_CANDY_FREQ = 0;

    // Second phase.
    float BOSS_5_PHASE_2_BEAM_PANNEL_1_FIXED_Y = 0;
    float BOSS_5_PHASE_2_BEAM_PANNEL_2_FIXED_Y = 0;
    float BOSS_5_PHASE_2_BEAM_PANNEL_MOVE_X = 0;
    float BOSS_5_PHASE_2_BEAM_PANNEL_MOVE_Y = 0;
    float BOSS_5_PHASE_2_BEAM_PANNEL_VELOCITY = 0;
    int BOSS_5_PHASE_2_BEAM_PANNEL_HP = 0;
    float BOSS_5_PHASE_2_BOMB_PANNEL_VELOCITY = 0;
    int BOSS_5_PHASE_2_BOMB_PANNEL_HP = 0;
    float BOSS_5_PHASE_2_BOMB_PANNEL_TARGET_SPEED_TIMES = 0;
    float BOSS_5_PHASE_2_BEAM_PANNEL_FREQ = 0;
    float BOSS_5_PHASE_2_MISSILE_FREQ = 0;
    float BOSS_5_PHASE_2_SHIELD_FREQ = 0;
    float BOSS_5_PHASE_2_MISSILE_VELOCITY = 0;
    float BOSS_5_PHASE_2_MISSILE_TARGET_SPEED_TIMES = 0;
    float BOSS_5_PHASE_2_SHIELD_DURATION = 0;
    float BOSS_5_PHASE_2_GUN_MOVE_DOWN_VELOCITY = 0;
    float BOSS_5_PHASE_2_GUN_MOVE_UP_VELOCITY = 0;
    float BOSS_5_PHASE_2_GUN_MOVE_DOWN_Y = 0;
    float BOSS_5_PHASE_2_GUN_MOVE_UP_Y = 0;
    float BOSS_5_PHASE_2_BULLET_VELOCITY = 0;
    float BOSS_5_PHASE_2_ITEM_FREQ = 0;
    float BOSS_5_PHASE_2_DELAY = 0;
};

struct Tuning : GeneralTuning, Boss1Tuning, Boss2Tuning, Boss3Tuning, Boss4Tuning, Boss5Tuning {
    /// The egg gunner's travel and its shots. No file holds these two.
    float eggMoveVelocity = 0;
    float eggShootVelocity = 0;
};

/// The play manager's values, as in `tuning().FALLING_G`.
const Tuning& tuning();

}  // namespace nubbo
