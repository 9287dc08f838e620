// The hero's sheets and the animations made from them. They come from the worn skin's pack, except that most skins
// share one rocket and one night vision.
#include "App/GameManager.h"
#include "App/Loading/Sheets.h"
#include "Core/Format.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Graphics/AnimationCache.h"
#include "Play/Hero/HeroContext.h"

namespace nubbo {

using namespace hero;

namespace {

// Outside endless play, needsVision includes this chapter itself: ID 1 goes without the night
// vision's sheet and animations, IDs 2 and 3 get them.
constexpr int kFirstVisionChapter = 2;
constexpr float kUsualDelay = 0.05f;

/// Frames `first` to `last` of a series. A '#' in its name stands for the form's level.
struct Series {
    const char* animation;
    const char* frames;
    int first;
    int last;
    float delay = kUsualDelay;
    int holdLast = 0;
};

/// The eleven frames of a jump give three animations.
struct JumpSeries {
    const char* takeOff;
    const char* air;
    const char* landing;
    const char* frames;
    // The landing takes frames 8 to 10 whatever this is, so it only moves the border between
    // take-off and air. With 2 these get frames 0 to 1 and 2 to 7; with 5, 0 to 4 and 5 to 7. It
    // must stay between 1 and 7, or one of the two would have no frames.
    int firstInAir = 2;
};

// No name here has a '#', so these are added without a level. The normal walking head is not in
// the table because its frames depend on the fifth boss; makeSkinAnimationCache adds it.
constexpr Series kSkinSeries[] = {
    {"anim_nubbo_normal_walk_body", "Gorvane_normal_walk_body_%02d.png", 0, 5},
    {"anim_nubbo_normal_walk_eat_ing", "Gorvane_normal_walk_eat_head_%02d.png", 0, 5},
    {"ANIM_NUBBO_NORM_HIGH_JUMP_BODY_ING", "Gorvane_highjump_body_%02d.png", 2, 7},
    {"ANIM_NUBBO_NORM_HIGH_JUMP_HEAD_ING", "Gorvane_highjump_head_%02d.png", 2, 7},
    {"ANIM_NUBBO_NORM_CRASH_WALK_HEAD", "Gorvane_crash_walk_head_%02d.png", 0, 5},
    {"ANIM_NUBBO_NORM_CRASH_JUMP_HEAD", "Gorvane_crash_jump_head_%02d.png", 0, 10},
    {"ANIM_NUBBO_DEAD", "Gorvane_dead_%02d.png", 0, 9, 0.08f},
    {"ANIM_NUBBO_STANDING_BODY", "Gorvane_normal_stand_body_%02d.png", 0, 5},
    {"ANIM_NUBBO_STANDING_HEAD", "Gorvane_normal_stand_head_%02d.png", 0, 5},
    {"ANIM_NUBBO_JUMPING_EFFECT", "Gorvane_effect_jumping_%02d.png", 0, 3},
    {"ANIM_NUBBO_LANDING_EFFECT", "Gorvane_effect_landing_%02d.png", 0, 3},
    {"ANIM_NUBBO_RUNNING_EFFECT", "Gorvane_effect_running_%02d.png", 0, 5},
    {"ANIM_NUBBO_RUNNING_FAST_BLOCK_EFFECT", "Gorvane_effect_fast_%02d.png", 0, 5},
    {"ANIM_NUBBO_RUNNING_SLOW_BLOCK_EFFECT", "Gorvane_effect_slow_%02d.png", 0, 5},
    {"ANIM_NUBBO_CRASH_EFFECT", "Effect_crash_%02d.png", 0, 3, 0.1f},
    {"ANIM_NUBBO_EXMARK_EFFECT", "Effect_exmark_%02d.png", 0, 5, 0.03f, 12},
    {"ANIM_NUBBO_QMARK_EFFECT", "Effect_qmark_%02d.png", 0, 5, 0.03f, 12},
    {"ANIM_NUBBO_TRANSFORM_BOTTOM_PRE", "Gorvane_effect_transform_bottom_%02d.png", 0, 6, 0.08f},
    {"ANIM_NUBBO_TRANSFORM_BOTTOM_LAST", "Gorvane_effect_transform_bottom_%02d.png", 7, 13, 0.08f},
    {"ANIM_NUBBO_TRANSFORM_TOP_1", "Gorvane_effect_transform_effect_02_%02d.png", 0, 13, 0.08f},
    {"ANIM_NUBBO_TRANSFORM_TOP_2", "Gorvane_effect_transform_top_%02d.png", 0, 13, 0.08f},
    {"ANIM_NUBBO_TRANSFORM_TOP_3", "Gorvane_effect_transform_effect_01_%02d.png", 0, 13, 0.08f},
    {"ANIM_NUBBO_TRANSFORM_TOP_4", "Gorvane_effect_transform_effect_shell_%02d.png", 0, 13, 0.08f},
};

// The jump of the normal head is added apart, for the same reason as its walk. The flying series
// spend five frames on the take-off, which leaves three for the air.
constexpr JumpSeries kSkinJumps[] = {
    {"anim_nubbo_normal_jump_body_pre", "anim_nubbo_normal_jump_body_ing", "anim_nubbo_normal_jump_body_end",
     "Gorvane_normal_jump_body_%02d.png"},
    {"anim_nubbo_normal_jump_eat_pre", "anim_nubbo_normal_jump_eat_ing", "anim_nubbo_normal_jump_eat_end",
     "Gorvane_normal_jump_eat_head_%02d.png"},
    {"ANIM_NUBBO_NORM_FLYING_BODY_PRE", "ANIM_NUBBO_NORM_FLYING_BODY_ING", "ANIM_NUBBO_NORM_FLYING_BODY_END",
     "Gorvane_flying_jump_body_%02d.png", 5},
    {"ANIM_NUBBO_NORM_FLYING_HEAD_PRE", "ANIM_NUBBO_NORM_FLYING_HEAD_ING", "ANIM_NUBBO_NORM_FLYING_HEAD_END",
     "Gorvane_flying_jump_head_%02d.png", 5},
};

constexpr Series kTankSeries[] = {
    {"ANIM_NUBBO_TANK_WALK", "Gorvane_tank_walk_body_Lv#_%02d.png", 0, 5},
    {"ANIM_NUBBO_TANK_WALK_HEAD", "Gorvane_tank_walk_head_Lv#_%02d.png", 0, 5},
    {"ANIM_NUBBO_TANK_SHOOT_PRE", "Gorvane_tank_shot_head_Lv#_%02d.png", 0, 0},
    {"ANIM_NUBBO_TANK_SHOOT_LAST", "Gorvane_tank_shot_head_Lv#_%02d.png", 1, 5},
};

constexpr JumpSeries kTankJumps[] = {
    {"ANIM_NUBBO_TANK_JUMP_PRE", "ANIM_NUBBO_TANK_JUMP_ING", "ANIM_NUBBO_TANK_JUMP_END",
     "Gorvane_tank_jump_body_Lv#_%02d.png"},
    {"ANIM_NUBBO_TANK_JUMP_HEAD_PRE", "ANIM_NUBBO_TANK_JUMP_HEAD_ING", "ANIM_NUBBO_TANK_JUMP_HEAD_END",
     "Gorvane_tank_jump_head_Lv#_%02d.png"},
};

/// Only the second level's shot has these.
constexpr Series kMuzzleSeries[] = {
    {"ANIM_NUBBO_TANK_SHOOT_EFFECT", "Gorvane_tank_Shot_effect_Lv#_%02d.png", 0, 11},
    {"ANIM_NUBBO_TANK_SHOOT_EFFECT_FIRE", "Gorvane_tank_Shot_effect_fire_Lv#_%02d.png", 0, 11},
};

constexpr Series kVisionSeries[] = {
    {"ANIM_NUBBO_VISION_BLUE_WALK", "Gorvane_NV_green_walk_Lv#_%02d.png", 0, 5},
    {"ANIM_VISION_LAYER_TURN_ON", "Effect_NV_green_on_%02d.png", 0, 4, 0.03f},
    {"ANIM_VISION_LAYER_TURN_OFF", "Effect_NV_green_off_%02d.png", 0, 3, 0.03f},
};

// The level goes in ahead of the frame number: at level 2, "Lv#_%02d" becomes "Lv2_%02d", and the
// number pattern is passed on as it is. Only the first '#' is replaced, and a name without one
// ignores the level.
void add(const Series& series, int level = 0) {
    std::string frames = series.frames;
    if (const auto mark = frames.find('#'); mark != std::string::npos) frames.replace(mark, 1, std::to_string(level));
    // The row points into the local string, so that pointer is good only during this call. It
    // takes a count instead of a last frame: 2 to 7 is passed as 6 frames starting at 2.
    AnimationCache::get().add(AnimationRow{series.animation, frames.c_str(), series.last - series.first + 1,
                                           series.delay, series.first, series.holdLast});
}

// Cuts frames 0 to 10 into three animations without gap or overlap. The short initialisers leave
// the delay and holdLast at their defaults, so a jump cannot have a pace of its own.
void addJump(const JumpSeries& jump, int level = 0) {
    add({jump.takeOff, jump.frames, 0, jump.firstInAir - 1}, level);
    add({jump.air, jump.frames, jump.firstInAir, 7}, level);
    add({jump.landing, jump.frames, 8, 10}, level);
}

std::string rocketSheet(int level) {
    return format("Nubbo_kit_rocket_lv%1d.plist", level);
}

std::string visionSheet(int level) {
    return format("Nubbo_kit_NV_lv%1d.plist", level);
}

std::string shared(const std::string& sheet) {
    return "ActionItem/" + sheet;
}

// Listing, preparing and building all ask this, so they must be given the same `endless`;
// otherwise the night vision could be built from a sheet that was not loaded ahead.
bool needsVision(bool endless) {
    return endless || PlayManager::get()->getCurrentChapterID() >= kFirstVisionChapter;
}

std::string skinPack(bool credits) {
    return credits ? kCreditSkinPack : inventory().getEquipSkinPack();
}

// Pack and file name are formed just as in prepareSkinSheets, which starts the decoding; if the
// two differed, the prepared picture would not be the one added here.
void addSkinSheet(const std::string& sheet, bool credits = false) {
    ZoFileIO::addSpriteFramesWithZOZ(skinPack(credits), GameManager::get()->getResourceFileName(sheet));
}

std::string tankSheet(int level) {
    return format("Nubbo_kit_tank_lv%1d.plist", level);
}

void addFormSheet(const std::string& sheet, bool skinHasItsOwn) {
    if (skinHasItsOwn) return addSkinSheet(sheet);
    addSheet(shared(sheet));
}

void makeSkinAnimationCache(bool fifthBoss, bool credits) {
    addSkinSheet("Nubbo_kit_nubbo.plist", credits);
    for (const Series& series : kSkinSeries) add(series);
    for (const JumpSeries& jump : kSkinJumps) addJump(jump);

    // The fifth boss swaps the frames but not the animation's name, so code that plays the head by
    // name needs no case for it.
    add({"anim_nubbo_normal_walk_head",
         fifthBoss ? "Gorvane_gun_walk_head_%02d.png" : "Gorvane_normal_walk_head_%02d.png", 0, 5});
    addJump({"anim_nubbo_normal_jump_head_pre", "anim_nubbo_normal_jump_head_ing", "anim_nubbo_normal_jump_head_end",
             fifthBoss ? "Gorvane_gun_jump_head_%02d.png" : "Gorvane_normal_jump_head_%02d.png"});
}

void makeRocketAnimationCache(int level) {
    addFormSheet(rocketSheet(level), inventory().isEquipSkinHasSpecialRocket());
    add({"ANIM_NUBBO_ROCKET_WALK", "Gorvane_rocket_walk_Lv#_%02d.png", 0, 5}, level);
    addJump({"ANIM_NUBBO_ROCKET_JUMP_PRE", "ANIM_NUBBO_ROCKET_JUMP_ING", "ANIM_NUBBO_ROCKET_JUMP_END",
             "Gorvane_rocket_jump_Lv#_%02d.png"},
            level);
}

// What is added depends on the level: 1 gets the bullet's explosion, 2 the explosion and the
// muzzle flash, 3 the laser alone. The tank has no shared sheet, so it is read from the skin's
// pack.
void makeTankAnimationCache(int level) {
    addSkinSheet(tankSheet(level));
    for (const Series& series : kTankSeries) add(series, level);
    for (const JumpSeries& jump : kTankJumps) addJump(jump, level);

    // The early return keeps the explosion and the flash away from the laser. The level is written
    // into the frame name, so the name must change along with kLaserLevel.
    if (level == kLaserLevel) return add({"ANIM_NUBBO_TANK_LASER", "Gorvane_tank_bullet_Lv3_%02d.png", 0, 7, 0.07f});
    add({"ANIM_NUBBO_TANK_BULLET_EXPLODE", "Gorvane_tank_bullet_Lv#_explosion_%02d.png", 0, 3, 0.07f}, level);
    if (level == kMuzzleLevel) {
        for (const Series& series : kMuzzleSeries) add(series, level);
    }
}

void makeVisionAnimationCache(int level) {
    addFormSheet(visionSheet(level), inventory().isEquipSkinHasSpecialVision());
    for (const Series& series : kVisionSeries) add(series, level);
    addJump({"ANIM_NUBBO_VISION_BLUE_JUMP_PRE", "ANIM_NUBBO_VISION_BLUE_JUMP_ING", "ANIM_NUBBO_VISION_BLUE_JUMP_END",
             "Gorvane_NV_green_jump_Lv#_%02d.png"},
            level);
}

}  // namespace

// Lists just the sheets that lie outside the skin's pack. prepareSkinSheets takes the others under
// the opposite conditions, so a change to one must be made in both. The fifth boss does not
// matter, as it changes frame names and no sheet.
void Nubbo::getAnimCacheTextureList(bool endless, bool /*fifthBoss*/, std::vector<loaderTextureInfo>* list,
                                    bool credits) {
    // The credits use only the skin's main sheet, which comes from a pack, so there is nothing to
    // list.
    if (!list || credits) return;
    if (!inventory().isEquipSkinHasSpecialRocket()) {
        list->emplace_back(shared(rocketSheet(inventory().getRocketPlayLevel())));
    }
    if (needsVision(endless) && !inventory().isEquipSkinHasSpecialVision()) {
        list->emplace_back(shared(visionSheet(inventory().getVisionPlayLevel())));
    }
}

void Nubbo::prepareSkinSheets(bool endless, bool credits) {
    std::vector<std::string> sheets{"Nubbo_kit_nubbo.plist"};
    if (!credits) {
        sheets.push_back(tankSheet(inventory().getTankPlayLevel()));
        if (inventory().isEquipSkinHasSpecialRocket()) sheets.push_back(rocketSheet(inventory().getRocketPlayLevel()));
        if (needsVision(endless) && inventory().isEquipSkinHasSpecialVision())
            sheets.push_back(visionSheet(inventory().getVisionPlayLevel()));
    }
    for (const std::string& sheet : sheets)
        ZoFileIO::prepareSpriteFramesWithZOZ(skinPack(credits), GameManager::get()->getResourceFileName(sheet));
}

// Reads the form levels anew, so they must not change after the sheets were listed and prepared,
// or other sheets would be asked for here.
void Nubbo::makeAnimationCacheWithLoadedTexture(bool endless, bool fifthBoss, bool credits) {
    makeSkinAnimationCache(fifthBoss, credits);
    if (credits) return;
    makeRocketAnimationCache(inventory().getRocketPlayLevel());
    makeTankAnimationCache(inventory().getTankPlayLevel());
    if (needsVision(endless)) makeVisionAnimationCache(inventory().getVisionPlayLevel());
}

}  // namespace nubbo
