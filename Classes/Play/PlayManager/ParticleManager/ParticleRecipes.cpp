/*
 * Holds the fixed table that says, for each particle type, which definition it uses and how it is
 * placed and moved, and the list of types to read ahead of play. ParticleManager looks up a row by
 * type and acts on its fields, so a new effect needs a row here. Both tables live as long as the
 * program, so pointers and spans into them stay valid.
 */
#include "Play/PlayManager/ParticleManager/ParticleRecipes.h"

#include <algorithm>

namespace nubbo {
namespace {

using enum ParticleRecipe::Source;
using enum ParticleRecipe::Motion;

// Added to the target's position after scaling, so a posScale() of 2 makes it -48, -104.
constexpr Vec2 kAtTheFeet{-24, -52};

// Rows are found by their first field, so their order is free, but of two rows with one type only
// the first would be used. Skin rows name an entry inside the skin's archive, package rows a path.
// A row that stops early has a zero offset and no motion, and stays put even when asked to follow;
// {} fills the offset where only a motion is wanted.
constexpr ParticleRecipe kRecipes[] = {
    {PARTICLE_BOMB, Package, "Particle/00_bomb.plist", -1, {}, Scroll},
    {PARTICLE_BREAK, Package, "Particle/01_break.plist", 1, {}, Scroll},
    {PARTICLE_JUMP, Skin, "02_jump.plist", -1, kAtTheFeet, FollowTarget},
    {PARTICLE_BULLET_LV1, Skin, "03_bullet_lv1.plist", -1, {}, FollowTarget},
    {PARTICLE_BULLET_LV2, Skin, "03_bullet_lv2.plist", -1, {}, FollowTarget},
    {PARTICLE_SHELL, Skin, "04_shell.plist", -1, {-56, 24}, FollowTarget},
    {PARTICLE_RUBY, Package, "Particle/05_ruby.plist", -1, {}, FollowTarget},
    {PARTICLE_STEAM, Package, "Particle/06_steam.plist", -1, kAtTheFeet, FollowTargetWhileRocket},
    {PARTICLE_MAGNET, Package, "Particle/07_magnet.plist", -1, {0, -300}},
    {PARTICLE_CASH_MAGNET, Package, "Particle/08_cash_magnet.plist", -1, {}, FollowHeroForever},
    {PARTICLE_CASH_BOOSTER, Package, "Particle/11_cash_booster.plist", -1, {-15, 0}, FollowHeroForever},
    {PARTICLE_CASH_HEAL, Package, "Particle/09_cash_heal.plist", 2, {}, FollowHero},
    {PARTICLE_CASH_CLOUD, Package, "Particle/10_cash_cloud.plist", -1, kAtTheFeet, FollowHeroForever},
    {PARTICLE_CASH_DOUBLE, Package, "Particle/12_cash_double.plist", -1, {0, 24}, FollowHeroForever},
    {PARTICLE_CASH_INVISIBLE, Package, "Particle/17_cash_invisible.plist", -1, {}, FollowHeroForever},
    {PARTICLE_CLEAR_0, Package, "Particle/clear_00.plist", 2},
    {PARTICLE_CLEAR_1, Package, "Particle/clear_01.plist", 2},
    {PARTICLE_CLEAR_2, Package, "Particle/clear_02.plist", 2},
    {PARTICLE_CLEAR_3, Package, "Particle/clear_03.plist", 2},
    {PARTICLE_CLEAR_4, Package, "Particle/clear_04.plist", 2},
    {PARTICLE_CLEAR_5, Package, "Particle/clear_05.plist", 2},
    {PARTICLE_CHARGING, Package, "Particle/14_charging.plist", 6, {-100, -100}, FollowTarget},
    {PARTICLE_MISSILE, Package, "Particle/15_missile.plist", -1, {-40, -10}},
    {PARTICLE_NEKO_DEAD, Package, "Particle/16_neko_dead.plist", -1},
    // Its offset is in its definition.
    {PARTICLE_SKIN_DEFAULT, Skin, "000_default.plist", 1},
    {PARTICLE_STAR, Package, "Particle/18_star.plist", 7, {0, -7}},
    {PARTICLE_BIGCANDY_0, Package, "Particle/bigcandy_00.plist", 2},
    {PARTICLE_BIGCANDY_1, Package, "Particle/bigcandy_01.plist", 2},
    {PARTICLE_GORVANE, Package, "Particle/19_gorvane.plist", 2},
    {PARTICLE_QUIB, Package, "Particle/20_quib.plist", 2},
    {PARTICLE_WHITECANDY_0, Package, "Particle/whitecandy_00.plist", 2},
    {PARTICLE_WHITECANDY_1, Package, "Particle/whitecandy_01.plist", 2},
    {PARTICLE_REPAIR, Package, "Particle/21_repair.plist", 2, {}, FollowHeroForever},
};

// Each type here must have a row in kRecipes, because the preload uses the recipe unchecked. The
// first five are the skin's. Types left out are read when first made.
constexpr particleType kPreloaded[] = {
    PARTICLE_JUMP,       PARTICLE_BULLET_LV1, PARTICLE_BULLET_LV2, PARTICLE_SHELL,   PARTICLE_SKIN_DEFAULT,
    PARTICLE_BOMB,       PARTICLE_BREAK,      PARTICLE_RUBY,       PARTICLE_STEAM,   PARTICLE_CLEAR_0,
    PARTICLE_CLEAR_1,    PARTICLE_CLEAR_2,    PARTICLE_CLEAR_3,    PARTICLE_CLEAR_4, PARTICLE_CLEAR_5,
    PARTICLE_BIGCANDY_0, PARTICLE_BIGCANDY_1, PARTICLE_REPAIR,
};

}  // namespace

// Takes a plain int, so a number outside the enum is allowed and simply matches no row.
const ParticleRecipe* findParticleRecipe(int type) {
    const auto found = std::ranges::find(kRecipes, type, &ParticleRecipe::type);
    return found == std::end(kRecipes) ? nullptr : found;
}

std::span<const particleType> getPreloadedParticleTypes() {
    return kPreloaded;
}

}  // namespace nubbo
