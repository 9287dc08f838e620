/*
 * Builds the fight's animations and stores them in the cache by name, for the attacks and the body
 * to play later. Moves of the body become one animation for each part, numbered from 1, which
 * Boss5Layer::playParts starts together. The laser's burning time comes from the tuning, so its
 * animations are put together in code and not listed in a table. The sheets come first, then the
 * animations cut from their frames.
 */
#include "App/Loading/Sheets.h"
#include "Core/Format.h"
#include "Graphics/AnimationCache.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {
namespace {

// Both the list of textures to load and the later building of the cache go through this, so a new
// sheet needs only an entry here.
constexpr const char* kSheets[] = {"Boss/Nubbo_kit_boss_chapter5_1.plist", "Boss/Nubbo_kit_boss_chapter5_2.plist"};
// Seconds for each frame: a move of ten frames lasts 0.5 s.
constexpr float kDelay = 0.05f;

/// From back to front.
constexpr const char* kFirstParts[] = {"booster_right", "gatling", "body", "pink", "booster_left", "rocket"};
// The number of names must equal the phase's part count in Boss5Layer.cpp, here 4 and above 6,
// since the body asks for animations 1 to that count.
constexpr const char* kSecondParts[] = {"weapon", "booster", "body", "head"};

/// One animation for each part, whose number goes into the name and whose own name into the frames'.
struct Move {
    // The %d takes the part's number. For the third part of the first phase, the first gun move is
    // ANIM_BOSS_5_PINK_1_GUN_3_1.
    const char* name;
    // Filled in twice: the part's name goes in first and turns %%02d into %02d, which then takes
    // the frame's number. With "body", the gun move gives Boss_Pink2_phase1_gun_body_%02d.png.
    const char* frames;
    int count;
    // How many frames of the series to skip. The second half of the gun move skips the 5 that the
    // first half shows.
    int first = 0;
};

// Within one move all parts have the same number of frames; playParts relies on that when it waits
// for the last part only.
constexpr Move kFirstMoves[] = {
    {"ANIM_BOSS_5_PINK_1_IDLE_%d", "Boss_Pink2_phase1_idle_%s_%%02d.png", 10},
    {"ANIM_BOSS_5_PINK_1_GUN_%d_1", "Boss_Pink2_phase1_gun_%s_%%02d.png", 5},
    {"ANIM_BOSS_5_PINK_1_GUN_%d_2", "Boss_Pink2_phase1_gun_%s_%%02d.png", 5, 5},
    {"ANIM_BOSS_5_PINK_1_ROCKET_%d", "Boss_Pink2_phase1_rocket_%s_%%02d.png", 10},
};

constexpr Move kSecondMoves[] = {
    {"ANIM_BOSS_5_PINK_2_IDLE_%d", "Boss_Pink2_phase2_idle_%s_%%02d.png", 10},
    {"ANIM_BOSS_5_PINK_2_TRANSFORM_%d", "Boss_Pink2_phase2_transform_%s_%%02d.png", 20},
    {"ANIM_BOSS_5_PINK_2_GUN_%d", "Boss_Pink2_phase2_gun_%s_%%02d.png", 10},
    {"ANIM_BOSS_5_PINK_2_ROCKET_%d", "Boss_Pink2_phase2_rocket_%s_%%02d.png", 10},
};

// The frames of the boss's laser, and of the body that fires it.
constexpr char kLaserFrames[] = "Boss_Pink2_laser_%02d.png";
// The three stretches lie one after another in the series: offsets 0 to 10 warm up, 11 to 14 burn
// and 15 to 19 fade.
constexpr int kWarmUpFrames = 11;
constexpr int kBurnFrames = 4;
constexpr int kFadeFrames = 5;
constexpr int kFirstFadeFrame = kWarmUpFrames + kBurnFrames;

// Where one series serves several animations, the last number is the offset at which each begins.
// The panel's beam uses 0 to 4 to warm up, 5 to 12 to burn and 13 to 15 to fade.
constexpr AnimationRow kAnimations[] = {
    {"ANIM_BOSS_5_PINK_1_ROCKET_SMOKE", "Boss_Pink2_phase1_rocket_smoke_%02d.png", 10, kDelay},
    {"ANIM_BOSS_5_BULLET", "Boss_Pink2_bullet_%02d.png", 6, kDelay},
    {"ANIM_BOSS_5_BULLET_EXPLODE", "Boss_Pink2_bullet_explosion_%02d.png", 4, kDelay},
    {"ANIM_BOSS_5_LASER_PRE", kLaserFrames, kWarmUpFrames, kDelay},
    {"ANIM_BOSS_5_LASER_LAST", kLaserFrames, kFadeFrames, kDelay, kFirstFadeFrame},
    {"ANIM_BOSS_5_ROCKET_1", "Boss_Pink2_hate_%02d.png", 5, kDelay},
    {"ANIM_BOSS_5_PINK_2_ROCKET_SMOKE", "Boss_Pink2_phase2_rocket_smoke_%02d.png", 10, kDelay},
    {"ANIM_BOSS_5_BEAM_PANNEL", "Boss_Pink2_phase2_pannel_red_%02d.png", 5, kDelay},
    {"ANIM_BOSS_5_BOMB_PANNEL", "Boss_Pink2_phase2_pannel_black_%02d.png", 5, kDelay},
    {"ANIM_BOSS_5_BEAM_LASER_PRE", "Boss_Pink2_laser_pannel_%02d.png", 5, kDelay},
    {"ANIM_BOSS_5_BEAM_LASER_ON", "Boss_Pink2_laser_pannel_%02d.png", 8, kDelay, 5},
    {"ANIM_BOSS_5_BEAM_LASER_LAST", "Boss_Pink2_laser_pannel_%02d.png", 3, kDelay, 13},
    {"ANIM_BOSS_5_ROCKET_2", "Boss_Pink2_rocket_%02d.png", 5, kDelay},
    {"ANIM_BOSS_5_SHIELD_PRE", "Boss_Pink2_shield_%02d.png", 7, kDelay},
    {"ANIM_BOSS_5_SHIELD_ON", "Boss_Pink2_shield_%02d.png", 8, kDelay, 7},
    {"ANIM_BOSS_5_NUBBO_BB_EFFECT", "Gorvane_flying_effect_gunshot_%02d.png", 5, kDelay},
    {"ANIM_BOSS_5_NUBBO_BB_EXPLODE", "Effect_bullet_bomb_yellow_explosion_%02d.png", 4, kDelay},
    {"ANIM_BOSS_5_NUBBO_LASER_PRE", "Gorvane_flying_effect_laser_%02d.png", 6, kDelay},
    {"ANIM_BOSS_5_NUBBO_LASER_ON", "Gorvane_flying_effect_laser_%02d.png", 5, kDelay, 6},
    {"ANIM_BOSS_5_NUBBO_LASER_LAST", "Gorvane_flying_effect_laser_%02d.png", 3, kDelay, 11},
    {"ANIM_BOSS_5_NUBBO_LASER_HIT", "Boss_Pink2_laser_hit_%02d.png", 4, kDelay},
    {"ANIM_BOSS_5_NUBBO_MISSILE", "Gorvane_flying_rocket_%02d.png", 5, kDelay},
    {"ANIM_BOSS_5_NUBBO_MISSILE_EFFECT", "Gorvane_flying_effect_rocket_%02d.png", 11, kDelay},
    {"ANIM_BOSS_5_NUBBO_MISSILE_EFFECT_SMOKE", "Gorvane_flying_effect_rocket_smoke_%02d.png", 11, kDelay},
};

void addMoves(std::span<const Move> moves, std::span<const char* const> parts) {
    for (const Move& move : moves) {
        // The number starts again at 1 for each move and follows the order of the parts, so
        // reordering the names changes which part plays which animation.
        for (int number = 1; const char* part : parts) {
            AnimationCache::get().add(format(move.name, number++),
                                      makeAnimation(format(move.frames, part).c_str(), move.count, kDelay, move.first));
        }
    }
}

/// The burning frames, as often as the tuning says, between that many of the others.
Ref<Animation> makeLaserAnimation(const char* frames, int warmUpFrames, int fadeFrames) {
    const Ref<Animation> whole = makeAnimation(frames, warmUpFrames, kDelay);
    const auto append = [&](int count, int first) {
        const Ref<Animation> more = makeAnimation(frames, count, kDelay, first);
        whole->frames.insert(whole->frames.end(), more->frames.begin(), more->frames.end());
    };
    // With a tuning of 3 the body gets 11 + 3 * 4 + 5 = 28 frames, or 1.4 s. The tuning is read
    // when the cache is built, so a later change does not reach animations already made.
    for (int i = 0; i < tuning().BOSS_5_PHASE_1_LASER_ON_FRAME; ++i) append(kBurnFrames, kWarmUpFrames);
    append(fadeFrames, kFirstFadeFrame);
    return whole;
}

}  // namespace

void Boss5Layer::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    // A null list is allowed and leaves nothing to do.
    if (!list) return;
    for (const char* sheet : kSheets) list->emplace_back(sheet);
}

void Boss5Layer::makeAnimationCacheWithLoadedTexture() {
    for (const char* sheet : kSheets) addSheet(sheet);
    AnimationCache& cache = AnimationCache::get();
    cache.add(kAnimations);
    addMoves(kFirstMoves, kFirstParts);
    addMoves(kSecondMoves, kSecondParts);

    // The beam's burning stretch alone, since its warm-up and fade are animations of their own in
    // the table. Beam and body must repeat the burn equally often to stay together.
    cache.add("ANIM_BOSS_5_LASER_ON", makeLaserAnimation(kLaserFrames, 0, 0));
    for (int number = 1; const char* part : kFirstParts) {
        const std::string frames = format("Boss_Pink2_phase1_laser_%s_%%02d.png", part);
        cache.add(format("ANIM_BOSS_5_PINK_1_LASER_%d", number++),
                  makeLaserAnimation(frames.c_str(), kWarmUpFrames, kFadeFrames));
    }

    addDebrisAnimations("ANIM_BOSS_5_ROCKET_1_EXPLODE", "Effect_explosion_hate");
    addDebrisAnimations("ANIM_BOSS_5_BOMB_PANNEL_EXPLODE", "Effect_explosion_pannel_black");
    addDebrisAnimations("ANIM_BOSS_5_BEAM_PANNEL_EXPLODE", "Effect_explosion_pannel_red");
}

}  // namespace nubbo
