// The item sheets, the animations made from them, and which of them a stage needs.
#include <span>

#include "App/Loading/Sheets.h"
#include "Graphics/AnimationCache.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/World/ItemLayer1.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {
namespace {

// Name, frames, count, seconds a frame; and for those that linger, the first frame and the repeats of the last.

constexpr AnimationRow kCommonAnimations[] = {
    {"anim_item_candy_eat", "Effect_Item_Candy_Eat_%02d.png", 8, 0.07f},
    {"ANIM_ITEM_RUBY", "ruby_%02d.png", 16, 0.06f},
    {"ANIM_ITEM_RUBY_EAT", "ruby_eat_%02d.png", 7, 0.06f},
    {"ANIM_ITEM_CANDY_5_EFFECT", "Effect_candyscore_5_%02d.png", 9, 0.035f, 0, 5},
    {"ANIM_ITEM_CANDY_10_EFFECT", "Effect_candyscore_10_%02d.png", 9, 0.035f, 0, 5},
    {"ANIM_ITEM_CANDY_20_EFFECT", "Effect_candyscore_20_%02d.png", 9, 0.035f, 0, 5},
    {"ANIM_ITEM_CANDY_100_EFFECT", "Effect_candyscore_100_%02d.png", 9, 0.035f, 0, 5},
    {"ANIM_ITEM_CANDY_150_EFFECT", "Effect_candyscore_150_%02d.png", 9, 0.035f, 0, 5},
    {"ANIM_ITEM_CANDY_200_EFFECT", "Effect_candyscore_200_%02d.png", 9, 0.035f, 0, 5},
    {"ANIM_ITEM_RUBY_EFFECT", "Effect_ruby_%02d.png", 9, 0.035f, 0, 31},
    {"ANIM_CHECK_POINT_EFFECT", "Effect_checkpoint_%02d.png", 6, 0.035f, 0, 39},
    {"ANIM_SPEED_UP_EFFECT", "Effect_speedup_%02d.png", 6, 0.035f, 0, 39},
    {"ANIM_OBSTACLE_BOMB_NORMAL", "Obstacle_bomb_normal_%02d.png", 3, 0.05f},
    {"ANIM_OBSTACLE_BOMB_NORMAL_EXPLODE_1", "Effect_explosion_bomb_black_01_%02d.png", 9, 0.05f},
    {"ANIM_OBSTACLE_BOMB_NORMAL_EXPLODE_2", "Effect_explosion_bomb_black_02_%02d.png", 9, 0.05f},
    {"ANIM_OBSTACLE_BOMB_NORMAL_EXPLODE_3", "Effect_explosion_bomb_black_03_%02d.png", 9, 0.05f},
    {"ANIM_OBSTACLE_BOMB_NORMAL_EXPLODE_4", "Effect_explosion_bomb_black_04_%02d.png", 9, 0.05f},
    {"ANIM_EXPLODE_1", "Effect_explosion_fire_01_%02d.png", 10, 0.05f},
    {"anim_item_rocket_normal", "Item_rocket_%02d.png", 19, 0.1f},
    {"anim_item_tank_normal", "Item_tank_%02d.png", 19, 0.1f},
    {"ANIM_ITEM_VISION_NORMAL", "Item_nightvision_%02d.png", 19, 0.1f},
    {"anim_action_item_eat", "Effect_Item_transform_eat_%02d.png", 6, 0.1f},
    {"ANIM_SOLAR_BATTERY", "Item_speed_%02d.png", 19, 0.05f},
    {"ANIM_SOLAR_BATTERY_EAT", "Effect_Item_speed_eat_%02d.png", 6, 0.05f},
    {"ANIM_ITEM_MID_CANDY_1", "Item_candy_medium_yellow_%02d.png", 15, 0.05f},
    {"ANIM_ITEM_MID_CANDY_2", "Item_candy_medium_red_%02d.png", 15, 0.05f},
    {"ANIM_ITEM_MID_CANDY_3", "Item_candy_medium_blue_%02d.png", 15, 0.05f},
    {"ANIM_ITEM_MID_CANDY_4", "Item_candy_medium_purple_%02d.png", 15, 0.05f},
    {"ANIM_ITEM_MID_CANDY_5", "Item_candy_medium_brown_%02d.png", 15, 0.05f},
    {"ANIM_ITEM_LAR_CANDY_1", "Item_candy_large_yellow_%02d.png", 15, 0.05f},
    {"ANIM_ITEM_LAR_CANDY_2", "Item_candy_large_red_%02d.png", 15, 0.05f},
    {"ANIM_ITEM_LAR_CANDY_3", "Item_candy_large_blue_%02d.png", 15, 0.05f},
    {"ANIM_ITEM_LAR_CANDY_4", "Item_candy_large_purple_%02d.png", 15, 0.05f},
    {"ANIM_ITEM_LAR_CANDY_5", "Item_candy_large_brown_%02d.png", 15, 0.05f},
    {"ANIM_ITEM_BIGGG_CANDY", "Candy_big_%02d.png", 21, 0.05f},
    {"ANIM_ITEM_UTIL_BALLOON", "Itemballoon_fail_%02d.png", 4, 0.05f},
};

constexpr AnimationRow kChapter2Animations[] = {
    {"ANIM_OBSTACLE_BOMB_MOVING_NORMAL", "Opponent_mouse_%02d.png", 3, 0.05f},
    {"ANIM_OBSTACLE_BOMB_MOVING_NORMAL_EXPLODE_1", "Opponent_mouse_explosion_01_%02d.png", 9, 0.05f},
    {"ANIM_OBSTACLE_BOMB_MOVING_NORMAL_EXPLODE_2", "Opponent_mouse_explosion_02_%02d.png", 9, 0.05f},
    {"ANIM_OBSTACLE_BOMB_MOVING_NORMAL_EXPLODE_3", "Opponent_mouse_explosion_03_%02d.png", 9, 0.05f},
    {"ANIM_OBSTACLE_BOMB_MOVING_NORMAL_EXPLODE_4", "Opponent_mouse_explosion_04_%02d.png", 9, 0.05f},
};

// The number that ends a zapper's name is no running count: 2, 3, 4 and 7 belong to the four
// successive ids from OBJECT_GREEN_ZAPPER or OBJECT_WHITE_ZAPPER on. The candy rows play while a
// hidden candy is revealed; until then it shows its catalogue frame.
constexpr AnimationRow kChapter3Animations[] = {
    {"ANIM_VISION_ZAPPER_GREEN_2", "Obstacle_zapper_off_2_%02d.png", 4, 0.07f},
    {"ANIM_VISION_ZAPPER_GREEN_3", "Obstacle_zapper_off_3_%02d.png", 4, 0.07f},
    {"ANIM_VISION_ZAPPER_GREEN_4", "Obstacle_zapper_off_4_%02d.png", 4, 0.07f},
    {"ANIM_VISION_ZAPPER_GREEN_7", "Obstacle_zapper_off_7_%02d.png", 4, 0.07f},
    {"ANIM_VISION_ZAPPER_WHITE_2", "Obstacle_zapper_on_2_%02d.png", 4, 0.07f},
    {"ANIM_VISION_ZAPPER_WHITE_3", "Obstacle_zapper_on_3_%02d.png", 4, 0.07f},
    {"ANIM_VISION_ZAPPER_WHITE_4", "Obstacle_zapper_on_4_%02d.png", 4, 0.07f},
    {"ANIM_VISION_ZAPPER_WHITE_7", "Obstacle_zapper_on_7_%02d.png", 4, 0.07f},
    {"ANIM_VISION_CANDY_SMALL_SHOW", "Item_candy_smallS_show_%02d.png", 8, 0.05f},
    {"ANIM_VISION_CANDY_MID_SHOW", "Item_candy_mediumS_show_%02d.png", 8, 0.05f},
    {"ANIM_VISION_CANDY_LAR_SHOW", "Item_candy_largeS_show_%02d.png", 8, 0.05f},
};

// The idle row has to stay in this table, because addEggShotAnimation takes its frames and its
// delay from the cache. The missile has two explosion rows where the bombs have four, and its look
// leaves the other two places empty.
constexpr AnimationRow kChapter4Animations[] = {
    {"ANIM_EGG_BODY_IDLE", "Opponent_egg_%02d.png", 3, 0.05f},
    {"ANIM_EGG_BODY_EXPLODE_1", "Opponent_egg_explosion_01_%02d.png", 9, 0.05f},
    {"ANIM_EGG_BODY_EXPLODE_2", "Opponent_egg_explosion_02_%02d.png", 9, 0.05f},
    {"ANIM_EGG_BODY_EXPLODE_3", "Opponent_egg_explosion_03_%02d.png", 9, 0.05f},
    {"ANIM_EGG_BODY_EXPLODE_4", "Opponent_egg_explosion_04_%02d.png", 9, 0.05f},
    {"ANIM_EGG_BULLET", "Effect_bullet_bomb_red_%02d.png", 6, 0.07f},
    {"ANIM_EGG_BULLET_EXPLODE", "Effect_bullet_bomb_red_explosion_%02d.png", 4, 0.07f},
    {"ANIM_MISSILE", "Opponent_rocket_%02d.png", 5, 0.03f},
    {"ANIM_MISSILE_EXPLODE_1", "Opponent_rocket_explosion_01_%02d.png", 9, 0.05f},
    {"ANIM_MISSILE_EXPLODE_2", "Opponent_rocket_explosion_02_%02d.png", 9, 0.05f},
};

constexpr AnimationRow kChapter5Animations[] = {
    {"ANIM_OBSTACLE_BOMB_AIR_NORMAL", "Obstacle_airbomb_%02d.png", 12, 0.05f},
    {"ANIM_OBSTACLE_BOMB_AIR_EXPLODE_1", "Effect_explosion_airbomb_01_%02d.png", 9, 0.05f},
    {"ANIM_OBSTACLE_BOMB_AIR_EXPLODE_2", "Effect_explosion_airbomb_02_%02d.png", 9, 0.05f},
    {"ANIM_OBSTACLE_BOMB_AIR_EXPLODE_3", "Effect_explosion_airbomb_03_%02d.png", 9, 0.05f},
    {"ANIM_OBSTACLE_BOMB_AIR_EXPLODE_4", "Effect_explosion_airbomb_04_%02d.png", 9, 0.05f},
};

// The battery has no looping row, as its look names none: it shows its catalogue frame until it is
// taken, and then the eating animation runs once, for 5 times 0.07 = 0.35 seconds.
constexpr AnimationRow kChapter2BossAnimations[] = {
    {"ANIM_BOSS_2_ZAPPER_2", "Obstacle_zapper_yellow_2_%02d.png", 4, 0.07f},
    {"ANIM_BOSS_2_ZAPPER_3", "Obstacle_zapper_yellow_3_%02d.png", 4, 0.07f},
    {"ANIM_BOSS_2_ZAPPER_4", "Obstacle_zapper_yellow_4_%02d.png", 4, 0.07f},
    {"ANIM_BOSS_2_ZAPPER_7", "Obstacle_zapper_yellow_7_%02d.png", 4, 0.07f},
    {"ANIM_BOSS_2_BATTERY_EAT", "Item_battery_eat_%02d.png", 5, 0.07f},
};

constexpr AnimationRow kChapter5BossAnimations[] = {
    {"ANIM_ITEM_BOSS_5_LASER_NORMAL", "Item_chapter5_boss_laser_%02d.png", 19, 0.1f},
    {"ANIM_ITEM_BOSS_5_MISSILE_NORMAL", "Item_chapter5_boss_rocket_%02d.png", 19, 0.1f},
};

/// The egg gunner fires, and then idles until its next shot.
void addEggShotAnimation() {
    // The pictures of the egg form one numbered series with the idle ones in front, so this is
    // also where the shot starts. It has to agree with the count in the ANIM_EGG_BODY_IDLE row.
    constexpr int kIdleFrames = 3;
    constexpr int kShotFrames = 6;
    // Six shot frames and six rounds of three idle frames make 24 frames, which at the idle delay
    // of 0.05 seconds last 1.2 seconds.
    constexpr int kIdleRounds = 6;
    AnimationCache& cache = AnimationCache::get();
    // This needs the chapter 4 rows in the cache already. makeAnimationCacheWithLoadedTexture sees
    // to that by adding the rows of a sheet before it calls the sheet's hook.
    const Animation& idle = *cache.find("ANIM_EGG_BODY_IDLE");
    const Ref<Animation> shot = makeAnimation("Opponent_egg_%02d.png", kShotFrames, idle.delay, kIdleFrames);
    for (int round = 0; round < kIdleRounds; ++round) {
        shot->frames.insert(shot->frames.end(), idle.frames.begin(), idle.frames.end());
    }
    cache.add("ANIM_EGG_BODY_SHOOT", shot);
}

// The path, the span and the hook own nothing, so copying a sheet into a vector is cheap, but what
// they point to has to outlive the copy, as the constants above do.
struct ItemSheet {
    const char* path;
    std::span<const AnimationRow> animations;
    /// Adds what no row can describe.
    void (*addMore)() = nullptr;
};

// The hook adds the checkpoint and goal animations, whose rows live with ItemLayer1.
constexpr ItemSheet kCommonSheet{"Item/Nubbo_kit_item_common.plist", kCommonAnimations,
                                 ItemLayer1::makeAnimationCacheWithLoadedTexture};
/// What each chapter brings in, from the second on. A stage needs the sheets of its chapter and of all before it.
constexpr ItemSheet kChapterSheets[] = {
    {"Item/Nubbo_kit_item_chapter2.plist", kChapter2Animations},
    {"Item/Nubbo_kit_item_chapter3.plist", kChapter3Animations},
    {"Item/Nubbo_kit_item_chapter4.plist", kChapter4Animations, addEggShotAnimation},
    {"Item/Nubbo_kit_item_chapter5.plist", kChapter5Animations},
};
// Chapter ids count from zero, so the second chapter has id 1 and its sheet is at index 0 of
// kChapterSheets.
constexpr int kSecondChapter = 1;
// Four sheets make this 4, the id of the fifth chapter. A sheet appended above raises it, and with
// it the chapter that the second row of kBossSheets answers to.
constexpr int kLastChapter = std::size(kChapterSheets);
// A chapter without a row here adds no sheet for its boss.
constexpr std::pair<int, ItemSheet> kBossSheets[] = {
    {kSecondChapter, {"Item/Nubbo_kit_item_chapter2_boss.plist", kChapter2BossAnimations}},
    {kLastChapter, {"Item/Nubbo_kit_item_chapter5_boss.plist", kChapter5BossAnimations}},
};

// Works out the sheets from the current chapter and stage, so the answer changes when those do.
// Chapter ids past the last sheet count as the last chapter. Blitz ignores the current chapter: it
// takes the sheets of all chapters once all its maps are open, and until then those up to the
// second.
std::vector<ItemSheet> chooseSheets(bool blitz) {
    const PlayManager& play = *PlayManager::get();
    int chapter = std::min(play.getCurrentChapterID(), kLastChapter);
    if (blitz) chapter = PlayManager::areAllBlitzMapsOpen() ? kLastChapter : kSecondChapter;

    std::vector<ItemSheet> sheets{kCommonSheet};
    // Runs from the newest chapter down to the second. Chapter id 3 gives the common sheet and
    // then those of chapters 4, 3 and 2, from indices 2, 1 and 0; chapter id 0 gives the common
    // sheet alone.
    for (int index = chapter; index >= kSecondChapter; --index)
        sheets.push_back(kChapterSheets[index - kSecondChapter]);

    const stageObject* stage = play.getCurrentStageObject();
    // Blitz gets no boss sheet even if the current stage is a boss stage, and neither does a game
    // without a current stage.
    if (blitz || !stage || !stage->isBoss()) return sheets;
    for (const auto& [bossChapter, sheet] : kBossSheets) {
        if (bossChapter == chapter) sheets.push_back(sheet);
    }
    return sheets;
}

}  // namespace

// Appends to the list and leaves what is in it. The paths match what
// makeAnimationCacheWithLoadedTexture adds later only if both calls get the same flag and the
// chapter and stage have not changed in between.
void ItemLayer2::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list, bool blitz) {
    if (!list) return;
    for (const ItemSheet& sheet : chooseSheets(blitz)) list->emplace_back(sheet.path);
}

void ItemLayer2::makeAnimationCacheWithLoadedTexture(bool blitz) {
    for (const ItemSheet& sheet : chooseSheets(blitz)) {
        // The order matters: the rows name frames of the sheet, so the sheet comes first, and the
        // hook comes last because it may build on the rows.
        addSheet(sheet.path);
        AnimationCache::get().add(sheet.animations);
        if (sheet.addMore) sheet.addMore();
    }
}

}  // namespace nubbo
