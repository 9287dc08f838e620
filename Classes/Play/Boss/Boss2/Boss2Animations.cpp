/*
 * Registers the second boss's animations, one set for each of its seven parts. The walk and the
 * two attacks are built in a loop from name patterns, while effects and the right arm's attacks
 * come from a fixed table. The sheet is added before either.
 */
#include "App/Loading/Sheets.h"
#include "Core/Format.h"
#include "Graphics/AnimationCache.h"
#include "Play/Boss/Boss2/Boss2Layer.h"

namespace nubbo {
namespace {

constexpr char kSheet[] = "Boss/Nubbo_kit_boss_chapter2.plist";
// The order must match the layer's Part enum, because a part's number picks its name here.
constexpr const char* kPartNames[] = {"leftarm", "tail", "battery", "body", "head", "wheel", "rightarm"};

// The right arm's attacks are cut into pieces so that shots can be fired between them. The pieces
// add up to the other parts' lengths, which keeps the arm in step: 20 + 1 + 1 + 6 = 28 for the
// gun, and 15 + 9 = 24 for the rocket.
constexpr AnimationRow kAnimations[] = {
    {"ANIM_BOSS_2_HUNTER_GUN_SHOOT_7_PRE", "Boss_Hunter_gun_rightarm_%02d.png", 20, 0.05f},
    {"ANIM_BOSS_2_HUNTER_GUN_SHOOT_7_1", "Boss_Hunter_gun_rightarm_%02d.png", 1, 0.05f, 20},
    {"ANIM_BOSS_2_HUNTER_GUN_SHOOT_7_2", "Boss_Hunter_gun_rightarm_%02d.png", 1, 0.05f, 21},
    {"ANIM_BOSS_2_HUNTER_GUN_SHOOT_7_LAST", "Boss_Hunter_gun_rightarm_%02d.png", 6, 0.05f, 22},
    {"ANIM_BOSS_2_HUNTER_ROCKET_SHOOT_7_PRE", "Boss_Hunter_rocket_rightarm_%02d.png", 15, 0.05f},
    {"ANIM_BOSS_2_HUNTER_ROCKET_SHOOT_7_LAST", "Boss_Hunter_rocket_rightarm_%02d.png", 9, 0.05f, 15},
    {"ANIM_BOSS_2_HUNTER_TARGET", "Boss_Hunter_target_%02d.png", 10, 0.05f},
    {"ANIM_BOSS_2_ROCKET_SMOKE", "Boss_Hunter_rocket_smoke_%02d.png", 9, 0.05f},
    {"ANIM_BOSS_2_ROCKET_WARHEAD", "Boss_Hunter_rocket_warhead_%02d.png", 4, 0.08f},
    {"ANIM_BOSS_2_BULLET_EXPLODE", "Effect_bullet_bomb_red_explosion_%02d.png", 4, 0.07f},
    {"ANIM_BOSS_2_OVERCHARGE_SHIELD", "Boss_Hunter_overcharge_%02d.png", 4, 0.08f},
    {"ANIM_BOSS_2_OVERCHARGE_SHIELD_BROKEN", "Boss_Hunter_overcharge_broken_%02d.png", 6, 0.08f},
};

// Part 0 with "WALK" and "idle" gives ANIM_BOSS_2_HUNTER_WALK_1 and
// Boss_Hunter_idle_leftarm_%02d.png. The doubled percent sign survives this formatting as the
// frame number's placeholder.
void addPartAnimation(const char* animations, const char* pose, int part, int frames) {
    AnimationCache::get().add(AnimationRow{format("ANIM_BOSS_2_HUNTER_%s_%d", animations, part + 1).c_str(),
                                           format("Boss_Hunter_%s_%s_%%02d.png", pose, kPartNames[part]).c_str(),
                                           frames, 0.05f});
}

}  // namespace

void Boss2Layer::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    if (list) list->emplace_back(kSheet);
}

void Boss2Layer::makeAnimationCacheWithLoadedTexture() {
    addSheet(kSheet);
    AnimationCache::get().add(kAnimations);
    addDebrisAnimations("ANIM_BOSS_2_ROCKET_EXPLODE", "Effect_explosion_warhead");
    for (int part = 0; part < kPartCount; ++part) {
        addPartAnimation("WALK", "idle", part, 4);
        // The right arm's attacks are already in the table above.
        if (part == kRightArm) continue;
        addPartAnimation("GUN_SHOOT", "gun", part, 28);
        addPartAnimation("ROCKET_SHOOT", "rocket", part, 24);
    }
}

}  // namespace nubbo
