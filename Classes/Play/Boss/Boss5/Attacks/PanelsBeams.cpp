// The beam panels: they come in, light their beams, sweep them once up and down, and withdraw.
#include <cstdlib>

#include "App/SoundManager.h"
#include "Play/Boss/Boss5/Attacks/Panels.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

/// In design pixels from the panel.
constexpr Vec2 kMiddleOfBeam{-406, 1};

// The beam's middle lies 406 design pixels to the left of the panel, scaled here to window pixels.
Vec2 getBeamPlace(const Node& panel) {
    return panel.getPosition() + kMiddleOfBeam * posScale();
}

float getSpeed() {
    return tuning().BOSS_5_PHASE_2_BEAM_PANNEL_VELOCITY;
}

}  // namespace

void Panels::moveBeamPannel(ScaledSprite* first, ScaledSprite* second) {
    // One sign for both panels, so that the pair sweeps the same way. With a MOVE_Y of 100 and the
    // minus sign, each goes down 100, up 200 and down 100, and is back at its first height.
    const float sweep = tuning().BOSS_5_PHASE_2_BEAM_PANNEL_MOVE_Y * (lrand48() % 2 == 0 ? -1.0f : 1.0f);
    for (ScaledSprite* panel : {first, second}) {
        panel->run(sequence(moveAtSpeed({-tuning().BOSS_5_PHASE_2_BEAM_PANNEL_MOVE_X, 0}, getSpeed()),
                            call([this, panel, sweep] { makeBeamLaser(panel, sweep); })));
    }
}

// The beam warms up while its panel already sweeps; they run on separate actions, and stepBeam
// keeps them together. The panel must still have its record here.
void Panels::makeBeamLaser(ScaledSprite* panel, float sweep) {
    ScaledSprite* beam = findRecord(panel)->beam = fight_.spawn(kFaintBeam, getBeamPlace(*panel), kFrontZ);
    beam->run(sequence(animate("ANIM_BOSS_5_BEAM_LASER_PRE"), call([this, beam] { setBeamLaserOn(beam); })));
    panel->run(sequence(moveAtSpeed({0, sweep}, getSpeed()), moveAtSpeed({0, -2 * sweep}, getSpeed()),
                        moveAtSpeed({0, sweep}, getSpeed()), call([this, beam] { setBeamLaserOff(beam); })));
    // The first beam starts the sound and the second only adds to the count. setBeamLaserOff takes
    // one off, so each beam must pass through it exactly once.
    if (++activeBeams_ == 1) playSound(soundKey::attack_pannel);
}

void Panels::resumeBeamSound() const {
    if (activeBeams_ > 0) playSound(soundKey::attack_pannel);
}

void Panels::setBeamLaserOn(ScaledSprite* beam) {
    // The panel was shot down during the warm-up, so the beam fades without having burned.
    if (!findRecord(beam)) return setBeamLaserOff(beam);
    beam->setTag(kBeam);
    beam->run(animateForever("ANIM_BOSS_5_BEAM_LASER_ON"));
}

void Panels::stepBeam(ScaledSprite& beam) {
    const PannelUserData* record = findRecord(&beam);
    if (record) beam.setPosition(getBeamPlace(*record->sprite));
    if (!beam.hasTag(kBeam)) return;
    if (record) {
        fight_.checkHeroCollision(beam);
    } else {
        // The panel was shot down while its beam burned. The kFaintBeam tag set by this call makes
        // the next frame return early, so the count is not lowered twice.
        setBeamLaserOff(&beam);
    }
}

// The record keeps its link to the beam during the fade, so that stepBeam carries the beam along
// with the withdrawing panel.
void Panels::setBeamLaserOff(ScaledSprite* beam) {
    if (const PannelUserData* record = findRecord(beam)) {
        record->sprite->run(sequence(moveAtSpeed({tuning().BOSS_5_PHASE_2_BEAM_PANNEL_MOVE_X, 0}, getSpeed()),
                                     call([this, panel = record->sprite] { removeBeamPannel(panel); })));
    }
    beam->setTag(kFaintBeam);
    // Needed to end the burning animation, which would run forever.
    beam->stopAllActions();
    beam->run(sequence(animate("ANIM_BOSS_5_BEAM_LASER_LAST"), call([this, beam] {
                           // Looked up afresh because the panel may have been shot down during the
                           // fade. The link is cleared first, so that no record points to a
                           // deleted beam.
                           if (PannelUserData* record = findRecord(beam)) record->beam = nullptr;
                           fight_.deleteItemSprite(beam);
                       })));
    if (--activeBeams_ == 0) SoundManager::get()->stopSoundEffect(soundKey::attack_pannel);
}

void Panels::removeBeamPannel(ScaledSprite* panel) {
    fight_.deleteItemSprite(panel);
    forget(panel);
}

}  // namespace nubbo::boss5
