// The laser: the boss drops to the belt, takes aim, and for a moment burns all along it.
#include "App/SoundManager.h"
#include "Architect/PixelActions.h"
#include "Play/Boss/Boss4/Boss4Layer.h"

namespace nubbo {
namespace {

constexpr float kCrouchSeconds = 0.5f;

// In design pixels.
constexpr float kLaserDrop = -170;
constexpr Vec2 kBeamOffset{-430, -15};
constexpr float kBeamHalfHeight = 24;

Ref<Action> moveBoss(float dy) {
    return CCMoveByInPixels::actionWithDuration(kCrouchSeconds, {0, dy * posScale()});
}

}  // namespace

// The shot waits for the end of the drop, as the beam is placed from where the boss is at that
// moment.
void Boss4Layer::readyLaser() {
    bossSprite_->run(sequence(easeBackOut(moveBoss(kLaserDrop)), call([this] { shootLaser(); })));
}

void Boss4Layer::shootLaser() {
    // The boss and the beam run side by side from here: the end of the head's animation calls
    // returnFromLaser(), while the beam deletes itself at the end of its own sequence.
    playOnParts("ANIM_BOSS_4_METAL_LASER_%d", &Boss4Layer::returnFromLaser);

    ScaledSprite* beam = spawn(kIdleBeam, fromBoss(kBeamOffset), kFrontZ);
    const auto changeState = [this, beam] { changeLaserState(beam); };
    // The first call makes the beam live and the second makes it idle again, so it can burn the
    // hero only during the middle animation.
    beam->run(sequence(animate("ANIM_BOSS_4_LASER_PRE"), call(changeState), animate("ANIM_BOSS_4_LASER_ON"),
                       call(changeState), animate("ANIM_BOSS_4_LASER_LAST"),
                       call([this, beam] { deleteItemSprite(beam); })));
    playSound(soundKey::attack_laser);
}

void Boss4Layer::changeLaserState(ScaledSprite* beam) {
    if (beam->hasTag(kLiveBeam)) return beam->setTag(kIdleBeam);
    flushObjects();
    beam->setTag(kLiveBeam);
}

void Boss4Layer::flushObjects() {
    sweep([this](Node& child) {
        if (!child.hasTag(kWeight) && !child.hasTag(kBomb)) return;
        auto* sprite = static_cast<ScaledSprite*>(&child);
        if (sprite->hasTag(kWeight)) {
            // The new tag takes the weight off the belt's list: it stops moving along, and the
            // magnet can no longer find it while it burns up.
            sprite->setTag(kEffect);
            playAndDelete(sprite, "ANIM_BOSS_4_WEIGHT_GONE");
        } else {
            doItemEffect(sprite);
        }
        playSound(soundKey::bomb_explosion);
        shakeRoom();
    });
}

void Boss4Layer::returnFromLaser() {
    returnToBossIdle();
    // Both moves are relative, so the rise must match the drop of 170, or the boss would not come
    // back to the height that isCrouching() measures from.
    bossSprite_->run(easeBackIn(moveBoss(-kLaserDrop)));
    restBeforeNextWave();
}

void Boss4Layer::checkLaserCollision(ScaledSprite* beam) {
    // As wide as the beam's picture, but with a fixed height of 48 design pixels, whatever the
    // height of the frame.
    const Box box = Box::around(beam->getPosition(), {beam->getScaledSize().width / 2, kBeamHalfHeight * posScale()});
    if (getHeroBody().touches(box) && touchHero(OBJECT_BOSS2_OBSTACLE)) shakeRoom();
}

}  // namespace nubbo
