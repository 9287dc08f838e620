// The fight's animations, and the playing of a pose on Neko's parts.
#include "App/Loading/Sheets.h"
#include "Core/Format.h"
#include "Graphics/AnimationCache.h"
#include "Play/Boss/Boss3/Boss3Layer.h"

namespace nubbo {
namespace {

constexpr char kSheet[] = "Boss/Nubbo_kit_boss_chapter3.plist";
constexpr const char* kPartNames[] = {"rightarm", "stand", "body", "head", "leftarm", "effect"};
constexpr float kDelay = 0.05f;

// The last number is the frame a row starts at, 0 when left out, so one series can be cut into
// stages. The left arm's action runs through frames 0 to 5, 6 to 13 and 14 to 17: its first 6 + 8
// match the 14 that the other parts play in one go, and its last 4 match their "_LAST". The smash
// is cut the same way, 8 + 17 = 25. Change a count here alone and the parts fall out of step.
constexpr AnimationRow kAnimations[] = {
    {"ANIM_BOSS_3_NEKO_ACTION_5_PRE", "Boss_Neko_action_leftarm_%02d.png", 6, kDelay},
    {"ANIM_BOSS_3_NEKO_ACTION_5_1", "Boss_Neko_action_leftarm_%02d.png", 8, kDelay, 6},
    {"ANIM_BOSS_3_NEKO_ACTION_5_LAST", "Boss_Neko_action_leftarm_%02d.png", 4, kDelay, 14},
    {"ANIM_BOSS_3_NEKO_SMASH_5_PRE", "Boss_Neko_smash_leftarm_%02d.png", 8, kDelay},
    {"ANIM_BOSS_3_NEKO_SMASH_5_LAST", "Boss_Neko_smash_leftarm_%02d.png", 17, kDelay, 8},
    {"ANIM_BOSS_3_WALL_GREEN_PRE", "Boss_Neko_wall_green_%02d.png", 4, kDelay},
    {"ANIM_BOSS_3_WALL_GREEN", "Boss_Neko_wall_green_%02d.png", 4, kDelay, 4},
    {"ANIM_BOSS_3_WALL_WHITE_PRE", "Boss_Neko_wall_white_%02d.png", 4, kDelay},
    {"ANIM_BOSS_3_WALL_WHITE", "Boss_Neko_wall_white_%02d.png", 4, kDelay, 4},
    {"ANIM_BOSS_3_BALL_GREEN_PRE", "Boss_Neko_ball_green_%02d.png", 4, kDelay},
    {"ANIM_BOSS_3_BALL_GREEN", "Boss_Neko_ball_green_%02d.png", 4, kDelay, 4},
    {"ANIM_BOSS_3_BALL_GREEN_EXPLODE", "Boss_Neko_ball_green_%02d.png", 8, kDelay, 8},
    {"ANIM_BOSS_3_BALL_WHITE_PRE", "Boss_Neko_ball_white_%02d.png", 4, kDelay},
    {"ANIM_BOSS_3_BALL_WHITE", "Boss_Neko_ball_white_%02d.png", 4, kDelay, 4},
    {"ANIM_BOSS_3_BALL_WHITE_EXPLODE", "Boss_Neko_ball_white_%02d.png", 8, kDelay, 8},
    {"ANIM_BOSS_3_SMASH_GREEN", "Boss_Neko_smash_green_%02d.png", 4, kDelay},
    {"ANIM_BOSS_3_SMASH_WHITE", "Boss_Neko_smash_white_%02d.png", 4, kDelay},
    {"ANIM_BOSS_3_DEBUFF_HEADUP", "Boss_Neko_debuff_headup_%02d.png", 17, kDelay},
    {"ANIM_BOSS_3_DEBUFF_FLYING", "Boss_Neko_debuff_flying_%02d.png", 13, kDelay},
    {"ANIM_BOSS_3_GREEN_EXPLODE", "Effect_explosion_fire_green_%02d.png", 8, kDelay},
    {"ANIM_BOSS_3_WHITE_EXPLODE", "Effect_explosion_fire_white_%02d.png", 8, kDelay},
};

// Parts count from 0 but names from 1: the left arm, part 4, with "ACTION" and "_LAST" gives
// "ANIM_BOSS_3_NEKO_ACTION_5_LAST".
std::string partAnimation(const char* pose, int part, const char* ending = "") {
    return format("ANIM_BOSS_3_NEKO_%s_%d%s", pose, part + 1, ending);
}

}  // namespace

void Boss3Layer::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    if (list) list->emplace_back(kSheet);
}

void Boss3Layer::makeAnimationCacheWithLoadedTexture() {
    addSheet(kSheet);
    AnimationCache::get().add(kAnimations);
    for (int part = 0; part < kPartCount; ++part) {
        const auto add = [part](const std::string& name, const char* series, int count, int first = 0) {
            // The doubled percent sign leaves "%02d" in the result, to be filled in with the frame
            // number.
            const std::string frames = format("Boss_Neko_%s_%s_%%02d.png", series, kPartNames[part]);
            AnimationCache::get().add(AnimationRow{name.c_str(), frames.c_str(), count, kDelay, first});
        };
        if (part != kEffect) {
            add(partAnimation("IDLE", part), "idle", 6);
            add(partAnimation("WARP", part), "warp", 25);
            add(partAnimation("RETURN", part), "return", 11);
        }
        // The left arm's action and smash are in the table above, cut where the spell or blow is
        // let go.
        if (part != kLeftArm) {
            add(partAnimation("ACTION", part), "action", 14);
            add(partAnimation("ACTION", part, "_LAST"), "action", 4, 14);
            add(partAnimation("SMASH", part), "smash", 25);
        }
    }
}

void Boss3Layer::makeBossAnimIdle() {
    stopBossActions();
    // Relies on the effect being the last part: it has no idle animation, so it is reset instead.
    for (int part = 0; part < kEffect; ++part) parts_[part]->run(animateForever(partAnimation("IDLE", part)));
    parts_[kEffect]->resetLook();
}

void Boss3Layer::returnToBossIdle() {
    nekoMode_ = NekoMode::Idle;
    attack_.reset();
    // update() waits for this before it lets her leave.
    idleShown_ = true;
    makeBossAnimIdle();
}

// A pose has the same number of frames for each part, so the left arm alone can report the end:
// after 25 x 0.05 = 1.25 s for "WARP", 11 x 0.05 = 0.55 s for "RETURN".
void Boss3Layer::playPose(const char* pose, std::function<void()> then) {
    stopBossActions();
    for (int part = 0; part < kLeftArm; ++part) parts_[part]->run(animate(partAnimation(pose, part)));
    parts_[kLeftArm]->run(sequence(animate(partAnimation(pose, kLeftArm)), call(std::move(then))));
    parts_[kEffect]->resetLook();
}

void Boss3Layer::accompany(const char* pose, std::initializer_list<const char*> endings) {
    // Callers start the left arm's own sequence after this call, since stopping her actions here
    // would end it too.
    stopBossActions();
    for (int part = 0; part < kPartCount; ++part) {
        if (part == kLeftArm) continue;
        std::vector<Ref<Action>> steps;
        for (const char* ending : endings) steps.push_back(animate(partAnimation(pose, part, ending)));
        parts_[part]->run(sequence(std::move(steps)));
    }
}

// `release` runs after the 6 frames of the wind-up, 0.3 s in; the whole takes 0.7 s, as long as
// the other parts' "ACTION".
Ref<Action> Boss3Layer::castSpell(std::function<void()> release) {
    return sequence(animate("ANIM_BOSS_3_NEKO_ACTION_5_PRE"), call(std::move(release)),
                    animate("ANIM_BOSS_3_NEKO_ACTION_5_1"));
}

Ref<Action> Boss3Layer::lowerStaff() {
    return animate("ANIM_BOSS_3_NEKO_ACTION_5_LAST");
}

}  // namespace nubbo
