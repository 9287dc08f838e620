/*
 * Fills the animation cache for the fourth boss from one sheet. Single animations come from a
 * table; movements of the whole boss come from a second one, which yields an animation each for
 * leg, body and head; the swing of a weight that misses is spliced from two stretches of one
 * series. The block layer's animations are added at the end, so one call prepares both.
 */
#include "App/Loading/Sheets.h"
#include "Core/Format.h"
#include "Graphics/AnimationCache.h"
#include "Play/Boss/Boss4/Boss4BlockLayer.h"
#include "Play/Boss/Boss4/Boss4Layer.h"

namespace nubbo {
namespace {

constexpr char kSheet[] = "Boss/Nubbo_kit_boss_chapter4.plist";
constexpr float kDelay = 0.05f;
constexpr char kMagnetFrames[] = "Boss_Metal_magnet_body_%02d.png";
constexpr char kHangingWeightFrames[] = "Boss_Metal_magnet_weight_%02d.png";

// The last number is the first frame, 0 when left out. The laser is one series cut in three,
// frames 0 to 18, 19 to 24 and 25 to 35: 36 in all, as many as the boss's own laser movement has.
constexpr AnimationRow kAnimations[] = {
    {"ANIM_BOSS_4_METAL_DAZED", "Boss_Metal_body_bottom_dazed_head_%02d.png", 12, kDelay},
    {"ANIM_BOSS_4_MAGNET_ON", kMagnetFrames, 4, kDelay, 1},
    {"ANIM_BOSS_4_MAGNET_HIT", kMagnetFrames, 6, kDelay, 6},
    {"ANIM_BOSS_4_MAGNET_OFF", kMagnetFrames, 3, kDelay, 12},
    {"ANIM_BOSS_4_WEIGHT_ON", kHangingWeightFrames, 4, kDelay, 1},
    {"ANIM_BOSS_4_WEIGHT_HIT", kHangingWeightFrames, 6, kDelay, 6},
    {"ANIM_BOSS_4_WEIGHT_OFF", kHangingWeightFrames, 3, kDelay, 20},
    {"ANIM_BOSS_4_WEIGHT_GONE", "Boss_Metal_weight_%02d.png", 5, kDelay, 1},
    {"ANIM_BOSS_4_EFFECT_SLIDE", "Effect_slide_%02d.png", 3, kDelay},
    {"ANIM_BOSS_4_EFFECT_HIT", "Effect_hit_%02d.png", 4, kDelay},
    {"ANIM_BOSS_4_EFFECT_CLICK", "Effect_click_%02d.png", 3, kDelay},
    {"ANIM_BOSS_4_ROCKET", "Boss_Metal_rocket_%02d.png", 5, 0.03f},
    {"ANIM_BOSS_4_ROCKET_EXPLODE_1", "Boss_Metal_rocket_explosion_01_%02d.png", 9, kDelay},
    {"ANIM_BOSS_4_ROCKET_EXPLODE_2", "Boss_Metal_rocket_explosion_02_%02d.png", 9, kDelay},
    {"ANIM_BOSS_4_ROCKET_EFFECT", "Boss_Metal_body_bottom_rocket_effect_%02d.png", 10, kDelay},
    {"ANIM_BOSS_4_LASER_PRE", "Boss_Metal_laser_%02d.png", 19, kDelay},
    {"ANIM_BOSS_4_LASER_ON", "Boss_Metal_laser_%02d.png", 6, kDelay, 19},
    {"ANIM_BOSS_4_LASER_LAST", "Boss_Metal_laser_%02d.png", 11, kDelay, 25},
};

/// A movement of the whole boss is an animation for each of its parts, whose number from 1 goes into the name.
struct Movement {
    // A pattern, in which "%d" takes the part's number.
    const char* name;
    const char* series;
    // Where in the series it starts: the rocket's shot runs from frame 18 to 29.
    int first;
    int count;
};
constexpr Movement kMovements[] = {
    {"ANIM_BOSS_4_METAL_IDLE_%d", "idle", 0, 6},           {"ANIM_BOSS_4_METAL_ROCKET_%d_PRE", "rocket", 0, 6},
    {"ANIM_BOSS_4_METAL_ROCKET_%d_IDLE", "rocket", 6, 6},  {"ANIM_BOSS_4_METAL_ROCKET_%d_SHOOT", "rocket", 18, 12},
    {"ANIM_BOSS_4_METAL_ROCKET_%d_LAST", "rocket", 30, 6}, {"ANIM_BOSS_4_METAL_LASER_%d", "laser", 0, 36},
};
// The order fixes the numbers in the names: leg 1, body 2, head 3.
constexpr const char* kPartNames[] = {"leg", "body", "head"};

void addMovement(const Movement& movement) {
    for (int number = 1; const char* part : kPartNames) {
        // Only the series and the part are filled in here; the doubled percent sign keeps "%02d"
        // for the frame number.
        const std::string frames = format("Boss_Metal_body_bottom_%s_%s_%%02d.png", movement.series, part);
        AnimationCache::get().add(format(movement.name, number++),
                                  makeAnimation(frames.c_str(), movement.count, kDelay, movement.first));
    }
}

/// A weight that misses starts its swing as one that hits does.
void addMissAnimation() {
    // Frame 6, then 15 to 19: six frames, so a miss lasts 0.3 s, just like a hit.
    const Ref<Animation> miss = makeAnimation(kHangingWeightFrames, 1, kDelay, 6);
    const Ref<Animation> rest = makeAnimation(kHangingWeightFrames, 5, kDelay, 15);
    miss->frames.insert(miss->frames.end(), rest->frames.begin(), rest->frames.end());
    AnimationCache::get().add("ANIM_BOSS_4_WEIGHT_NOHIT", miss);
}

}  // namespace

void Boss4Layer::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    if (list) list->emplace_back(kSheet);
}

void Boss4Layer::makeAnimationCacheWithLoadedTexture() {
    addSheet(kSheet);
    AnimationCache::get().add(kAnimations);
    for (const Movement& movement : kMovements) addMovement(movement);
    addMissAnimation();
    Boss4BlockLayer::makeAnimationCacheWithLoadedTexture();
}

}  // namespace nubbo
