/*
 * Runs two things side by side: the body's move down and up, and a firing loop that begins at the
 * lowest point and renews itself with each gun animation. They meet only in the attack mode, which
 * onEnd_ sets to Idle.
 */
#include "Play/Boss/Boss5/Attacks/GunRun.h"

#include "App/SoundManager.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

/// In design pixels from the boss.
constexpr Vec2 kMuzzle{-64, -30};

}  // namespace

void GunRun::moveToShootPhase2Gun() {
    const Tuning& tune = tuning();
    fight_.setAttackMode(Boss5Layer::AttackMode::Gun);
    fight_.getBossSprite()->run(sequence(
        moveAtSpeed({0, -tune.BOSS_5_PHASE_2_GUN_MOVE_DOWN_Y}, tune.BOSS_5_PHASE_2_GUN_MOVE_DOWN_VELOCITY),
        call([this] { shootPhase2Gun(); }),
        moveAtSpeed({0, tune.BOSS_5_PHASE_2_GUN_MOVE_UP_Y}, tune.BOSS_5_PHASE_2_GUN_MOVE_UP_VELOCITY), call(onEnd_)));
}

void GunRun::shootPhase2Gun() {
    // Tested before each shot. A turn lasts ten frames of 0.05 s, so the loop ends at most about
    // 0.5 s after the climb.
    if (fight_.getAttackMode() != Boss5Layer::AttackMode::Gun) return fight_.returnToBossIdle();
    fight_.playParts("ANIM_BOSS_5_PINK_2_GUN_%d", [this] { shootPhase2Gun(); });
    fight_.launch(kRunBullet, "ANIM_BOSS_5_BULLET", fight_.nearBoss(kMuzzle), kFrontZ);
    playSound(soundKey::action_tank_lv1);
}

}  // namespace nubbo::boss5
