#include "Play/Boss/Boss5/Attacks/Gatling.h"

#include <numbers>

#include "App/SoundManager.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

constexpr int kVolleys = 3;
constexpr float kUp = 90;
constexpr float kLeft = 180;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// In design pixels.
constexpr Vec2 kMuzzle{-173, -90};
/// The downward fan is aimed this much higher across the screen, so that its first bullet climbs.
constexpr float kDownwardLift = 100;

float liftedAngle(float degreesBelowLeft) {
    const float slope =
        std::tan(degreesBelowLeft * kRadiansPerDegree) - kDownwardLift * posScale() / screenSize().width;
    return kLeft + std::atan(slope) / kRadiansPerDegree;
}

}  // namespace

void Gatling::start() {
    shootGun(0);
    playSound(soundKey::attack_boss_5_gun);
}

void Gatling::shootGun(int volley) {
    if (volley == kVolleys) {
        fight_.returnToBossIdle();
        return onEnd_();
    }
    makeBullets();
    fight_.playParts("ANIM_BOSS_5_PINK_1_GUN_%d_1", [this, volley] {
        makeBullets();
        fight_.playParts("ANIM_BOSS_5_PINK_1_GUN_%d_2", [this, volley] { shootGun(volley + 1); });
    });
}

// A quarter circle, without the bullet that would fly straight up or down.
void Gatling::makeBullets() {
    const int bullets = tuning().BOSS_5_PHASE_1_BULLET_COUNT - 1;
    for (int i = 0; i < bullets; ++i) {
        const float fromLeft = (kLeft - kUp) * static_cast<float>(i) / static_cast<float>(bullets);
        Boss5Layer::shootAtAngle(fight_.launch(kGunBullet, "ANIM_BOSS_5_BULLET", fight_.nearBoss(kMuzzle), kFrontZ),
                                 fan_ == Fan::Upwards ? kLeft - fromLeft : liftedAngle(fromLeft),
                                 tuning().BOSS_5_PHASE_1_BULLET_VELOCITY);
    }
}

}  // namespace nubbo::boss5
