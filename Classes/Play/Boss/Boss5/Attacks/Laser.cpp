/*
 * Plays the beam and the body that fires it as separate actions of equal length, and the body's
 * action ends the attack. The beam hurts by its tag alone: AttackCycle::step tests the hero
 * against kLaser and ignores kFaintLaser.
 */
#include "Play/Boss/Boss5/Attacks/Laser.h"

#include "App/SoundManager.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"

namespace nubbo::boss5 {
namespace {

/// In design pixels from the boss.
constexpr Vec2 kMiddleOfBeam{-439, -60};

}  // namespace

void Laser::shootLaser() {
    ScaledSprite* laser = fight_.spawn(kFaintLaser, fight_.nearBoss(kMiddleOfBeam), kLaserZ);
    const auto changeLaserState = [laser](Tag state) { return call([laser, state] { laser->setTag(state); }); };
    // With a BOSS_5_PHASE_1_LASER_ON_FRAME of 10, this takes 11 + 40 + 5 = 56 frames, or 2.8 s, as
    // does the body's animation.
    laser->run(sequence(animate("ANIM_BOSS_5_LASER_PRE"), changeLaserState(kLaser), animate("ANIM_BOSS_5_LASER_ON"),
                        changeLaserState(kFaintLaser), animate("ANIM_BOSS_5_LASER_LAST"),
                        call([this, laser] { fight_.deleteItemSprite(laser); })));

    fight_.playParts("ANIM_BOSS_5_PINK_1_LASER_%d", [this] {
        fight_.returnToBossIdle();
        onEnd_();
    });
    ParticleManager::get()->makeParticleSystem(PARTICLE_CHARGING, &fight_, fight_.getBossSprite(), &fight_.getHero(),
                                               true);
    playSound(soundKey::attack_boss_5_laser);
}

}  // namespace nubbo::boss5
