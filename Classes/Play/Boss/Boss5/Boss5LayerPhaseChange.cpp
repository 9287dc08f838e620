// Between the phases the armour is blown off piece by piece, and the pod inside unfolds.
#include <cstdlib>

#include "App/SoundManager.h"
#include "Architect/PixelActions.h"
#include "Core/Format.h"
#include "DataModule/Achievements/AchievementId.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/Boss/Boss5/Boss5Scene.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {

using namespace boss5;

namespace {

// One falling piece of the armour and the depth at which it is drawn.
struct ArmourPiece {
    // Number in the name of the piece's picture: 3 gives Boss_Pink2_phase1_parts_03.png.
    int frame;
    /// The pod is at 0.
    int z;
};

/// In the order in which they fall.
constexpr ArmourPiece kArmour[] = {{3, 1}, {0, -3}, {1, -2}, {5, 3}, {6, 4}, {2, -1}, {4, 2}};
constexpr const char* kPodParts[] = {"weapon", "booster", "body", "head"};

constexpr float kSecondsBetweenPieces = 0.3f;
constexpr float kFallSeconds = 0.5f;
constexpr float kFallEase = 2;
constexpr float kStepForwardSeconds = 0.5f;
constexpr int kExplosionZ = 5;

// In design pixels.
constexpr Vec2 kFoldedPodPlace{696, 386};
/// Explosions fall on a grid of three by two places.
constexpr Vec2 kExplosionGridCorner{650, 200};
constexpr float kExplosionGridStep = 100;

}  // namespace

// Starts a chain that runs by itself: the removeParts timer drops the pieces, the last of them
// calls playTransform, and the end of that animation calls setPlayingState2, which resumes the
// fight. The field is cleared before the explosion and the armour are put on it.
void Boss5Layer::changePhase() {
    clearField();
    removeHPBar();
    if (!static_cast<Boss5Scene*>(playScene_)->getNubboLanding()) awardAchievement(ACHIEVE_BOSS5_NEVER_LANDED);

    phase_ = Phase::Second;
    // From here isFighting() is false, so a press of the action button starts no weapon during the
    // change.
    bossState_ = BOSS_STATE_ENTERING;
    hp_ = tuning().BOSS_5_MAX_HP;
    makeWreckExplosion();
    playRemoveParts();
}

void Boss5Layer::makeWreckExplosion() {
    // Column 0 to 2 and row 0 or 1: cell {2, 1} gives 650 + 200 and 200 + 100, an explosion at
    // {850, 300} in design pixels.
    const Vec2 cell{static_cast<float>(lrand48() % 3), static_cast<float>(lrand48() % 2)};
    addEffect(kWreckage, "ANIM_EXPLODE_1", designToWindow(kExplosionGridCorner + cell * kExplosionGridStep),
              kExplosionZ);
    shakeCharacter();
}

void Boss5Layer::playRemoveParts() {
    stopBossActions();
    // This also takes away the tint of a flash that was cut short.
    for (Sprite* part : parts_) part->resetLook();
    for (int i = 0; const char* name : kPodParts) {
        // Names and parts are paired by position, so kPodParts must keep the order of parts_,
        // which needs at least four entries.
        parts_[i++]->setFrame(format("Boss_Pink2_phase2_transform_%s_04.png", name));
    }
    bossSprite_->setScaledPositionInPixels(kFoldedPodPlace);

    for (const auto& [frame, z] : kArmour) {
        ScaledSprite* piece = spawn(kWreckage, designToWindow(kFirstPhasePlace), z);
        piece->setFrame(format("Boss_Pink2_phase1_parts_%02d.png", frame));
        // Each piece goes in at the front, so the first in the table ends at the back, where
        // removeParts takes it. Frame 3 falls first and frame 4 last.
        armour_.insert(armour_.begin(), piece);
    }
    schedule(&Boss5Layer::removeParts, kSecondsBetweenPieces);
}

void Boss5Layer::removeParts() {
    // back() needs a piece to be there. The timer is stopped below in the same step that empties
    // the list, so it never gets here with none.
    ScaledSprite* piece = armour_.back();
    armour_.pop_back();
    // The list has already let go of the piece, and the callback holds the pointer until the fall
    // is over and the sprite can be deleted.
    piece->run(
        sequence(easeIn(CCMoveByInPixels::actionWithDuration(kFallSeconds, {0, -screenSize().height}), kFallEase),
                 call([this, piece] { deleteItemSprite(piece); })));
    makeWreckExplosion();
    playSound(soundKey::bomb_explosion);

    if (!armour_.empty()) return;
    unschedule(&Boss5Layer::removeParts);
    // The pod unfolds while the last piece is still falling, since that takes another half second.
    playTransform();
}

void Boss5Layer::playTransform() {
    bossSprite_->setFrame("Boss_Pink2_phase2_back.png");
    for (Sprite* part : parts_) part->setPosition(bossSprite_->getContentSize().centre());
    // The end of this animation resumes the fight, not the end of the half-second move below. A
    // change to either length must keep that in mind.
    playParts("ANIM_BOSS_5_PINK_2_TRANSFORM_%d", [this] { setPlayingState2(); });
    bossSprite_->run(CCMoveToInPixels::actionWithDuration(kStepForwardSeconds, designToWindow(kSecondPhasePlace)));
}

void Boss5Layer::setPlayingState2() {
    startFighting();
    returnToBossIdle();
}

}  // namespace nubbo
