/*
 * Registers the first boss's animations under the names that its layer later plays them by. One
 * method reports the sprite sheet to be loaded, and the other turns the loaded sheet into cached
 * animations. The second has to run before a boss layer is set up, because the layer starts its
 * idle loops straight away.
 */
#include "App/Loading/Sheets.h"
#include "Graphics/AnimationCache.h"
#include "Play/Boss/Boss1/Boss1Layer.h"

namespace nubbo {
namespace {

constexpr char kSheet[] = "Boss/Nubbo_kit_boss_chapter1.plist";

// A row's optional last number is its first frame. The bomb throws use this to split one strip in
// two: PRE takes 11 frames from the start, and LAST takes the single frame 11.
constexpr AnimationRow kAnimations[] = {
    {"ANIM_BOSS_1_PINK_WALK_BOARD", "Boss_Pink_idle_board_%02d.png", 4, 0.05f},
    {"ANIM_BOSS_1_PINK_WALK_BODY", "Boss_Pink_idle_body_%02d.png", 12, 0.05f},
    {"ANIM_BOSS_1_PINK_WALK_HEAD", "Boss_Pink_idle_head_%02d.png", 12, 0.05f},
    {"ANIM_BOSS_1_PINK_THROW_BOARD", "Boss_Pink_throw_board_%02d.png", 12, 0.05f},
    {"ANIM_BOSS_1_PINK_THROW_BODY", "Boss_Pink_throw_body_%02d.png", 12, 0.05f},
    {"ANIM_BOSS_1_PINK_THROW_HEAD", "Boss_Pink_throw_head_%02d.png", 12, 0.05f},
    {"ANIM_BOSS_1_BOMB_BLACK_THROW_PRE", "Boss_Pink_throw_bomb_black_%02d.png", 11, 0.05f},
    {"ANIM_BOSS_1_BOMB_BLACK_THROW_LAST", "Boss_Pink_throw_bomb_black_%02d.png", 1, 0.05f, 11},
    {"ANIM_BOSS_1_BOMB_BLUE_THROW_PRE", "Boss_Pink_throw_bomb_blue_%02d.png", 11, 0.05f},
    {"ANIM_BOSS_1_BOMB_BLUE_THROW_LAST", "Boss_Pink_throw_bomb_blue_%02d.png", 1, 0.05f, 11},
    {"ANIM_BOSS_1_BOMB_RED_THROW_PRE", "Boss_Pink_throw_bomb_red_%02d.png", 11, 0.05f},
    {"ANIM_BOSS_1_BOMB_RED_THROW_LAST", "Boss_Pink_throw_bomb_red_%02d.png", 1, 0.05f, 11},
    {"ANIM_BOSS_1_BOMB_BLUE_NORMAL", "Obstacle_bomb_blue_%02d.png", 3, 0.05f},
    {"ANIM_BOSS_1_BOMB_RED_NORMAL", "Obstacle_bomb_red_%02d.png", 3, 0.05f},
    {"ANIM_BOSS_1_BULLET_BLUE", "Effect_bullet_bomb_blue_%02d.png", 6, 0.07f},
    {"ANIM_BOSS_1_BULLET_RED", "Effect_bullet_bomb_red_%02d.png", 6, 0.07f},
    {"ANIM_BOSS_1_BULLET_BLUE_EXPLODE", "Effect_bullet_bomb_blue_explosion_%02d.png", 4, 0.07f},
    {"ANIM_BOSS_1_BULLET_RED_EXPLODE", "Effect_bullet_bomb_red_explosion_%02d.png", 4, 0.07f},
};

}  // namespace

void Boss1Layer::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    // A null list is ignored.
    if (list) list->emplace_back(kSheet);
}

void Boss1Layer::makeAnimationCacheWithLoadedTexture() {
    // The sheet goes in first, because the rows below refer to frames by name.
    addSheet(kSheet);
    AnimationCache::get().add(kAnimations);
    addDebrisAnimations("ANIM_BOSS_1_BOMB_BLUE_EXPLODE", "Effect_explosion_bomb_blue");
    addDebrisAnimations("ANIM_BOSS_1_BOMB_RED_EXPLODE", "Effect_explosion_bomb_red");
}

}  // namespace nubbo
