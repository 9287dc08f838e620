// Turning into the rocket, the tank or night vision, using the form, and counting its time down.
#include "Actions/Actions.h"
#include "Architect/Widgets/ScaledLabel.h"
#include "Core/Format.h"
#include "Play/Hero/HeroActions.h"
#include "Play/Hero/HeroContext.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {

using namespace hero;

namespace {

// Changing form starts in changeItemState, which ends the old form's effect and then either
// applies the new form at once or plays a transformation first. The hero is Frozen until a
// callback halfway through that effect sets it moving again, boosted, and calls applyItemState.
// That restarts the countdown in form_.actionItemTime, and a one-second timer takes the hero back
// to ITEM_STATE_NORMAL when it runs out. Touches use the form through startActionItemEffect and
// stopActionItemEffect, which work on the same form_ state.
constexpr const char* kTransformTops[] = {"ANIM_NUBBO_TRANSFORM_TOP_1", "ANIM_NUBBO_TRANSFORM_TOP_2",
                                          "ANIM_NUBBO_TRANSFORM_TOP_3", "ANIM_NUBBO_TRANSFORM_TOP_4"};
constexpr int kTransformBottomZ = 0;
constexpr int kTransformFirstTopZ = 2;
constexpr int kDurationLabelZ = 1;

// In design pixels: from the body's centre, and from the middle of its top.
constexpr Vec2 kTransformOffset{0, 30};
constexpr Vec2 kDurationLabelOffset{-22, 40};

}  // namespace

void Nubbo::changeItemState(itemState form) {
    // Picking up the form already worn skips this cleanup, so a rocket boost that is on carries on
    // while applyItemState below refills the time.
    if (form != itemState_) {
        stopActionItemEffect(true);
        // Night vision has to be switched off while itemState_ still names the old form, because
        // applyItemState overwrites it.
        if (itemState_ == ITEM_STATE_VISION) setVisionMode(false, true);
    }
    if (form == ITEM_STATE_NORMAL || form == itemState_) {
        form_.transformState = TransformState::None;
        applyItemState(form);
    } else {
        playTransformEffect(form);
    }
}

void Nubbo::playTransformEffect(itemState form) {
    look_.propellerSprite->setVisible(false);
    // While this is Frozen, startActionItemEffect returns at once, so a touch in the first half of
    // the effect does not use the old form.
    form_.transformState = TransformState::Frozen;
    stopNubbo(false);

    std::vector<ScaledSprite*> pieces;
    for (int z = kTransformFirstTopZ; const char* animation : kTransformTops) {
        playOnce(pieces.emplace_back(addEffect(kTransformOffset, z++)), animation);
    }
    // The bottom piece carries the timing: the form is applied between its two animations, and it
    // removes itself after the second. It joins pieces before the lambda copies the list, and the
    // copy is needed because the callback runs after this function has returned.
    ScaledSprite* bottom = pieces.emplace_back(addEffect(kTransformOffset, kTransformBottomZ));
    bottom->run(sequence(animate("ANIM_NUBBO_TRANSFORM_BOTTOM_PRE"),
                         call([this, form, pieces] { applyItemStateSelector(form, pieces); }),
                         animate("ANIM_NUBBO_TRANSFORM_BOTTOM_LAST"),
                         call([this, bottom] { removeEffectSprite(bottom); })));
    playSound(soundKey::nubbo_trans);
}

// Halfway through the effect the hero bursts out of it, and leaves the rest behind.
void Nubbo::applyItemStateSelector(itemState form, const std::vector<ScaledSprite*>& pieces) {
    // A hero that died during the first half keeps the form it had, and neither the boost nor the
    // countdown starts.
    if (isDead()) return;
    form_.transformState = TransformState::Boosting;
    resumeNubbo();
    shakeCharacter();
    // calcNubboVelocity multiplies the speed while the state is Boosting, so this timer is what
    // ends the extra speed.
    scheduleOnce(&Nubbo::stopTransformBoost, kTransformBoostSeconds);
    for (ScaledSprite* piece : pieces) piece->run(MoveWhenRunning::action(this));
    applyItemState(form);
}

// The state is cleared before the speed is worked out, because calcNubboVelocity reads it to
// decide on the boost factor. The skin's chance of a heal comes here, at the end of the boost, so
// a return to normal does not earn one.
void Nubbo::stopTransformBoost() {
    form_.transformState = TransformState::None;
    calcNubboVelocity(true);
    if (skin_.skinAbility == SKIN_ABILITY_HEAL_AFTER_FORM) makeHealBySkinBonus();
}

// Puts a form on without any show, for the middle of a transformation, a return to normal or a
// repeat of the same form. The time is set before the label is drawn from it, and itemState_
// changes before startActionItemEffect reads it.
void Nubbo::applyItemState(itemState form) {
    const bool normal = form == ITEM_STATE_NORMAL;
    unschedule(&Nubbo::actionItemDurationTimer);
    jumping_.propellerMode = normal && world_.scene->getSceneType() != SCENE_TYPE_BLITZ;
    form_.actionItemTime = getActionItemDuration(form);
    updateDurationLabel();
    if (!normal) {
        // Propeller mode has just gone off for this form, so a flight cannot go on. From
        // JUMPING_TOP the next stepVertically either lands the hero or lets it fall.
        if (jumpingState_ == JUMPING_FLYING || jumpingState_ == JUMPING_GLIDING) changeJumpingState(JUMPING_TOP);
        schedule(&Nubbo::actionItemDurationTimer, 1.0f);
    }

    // A new form starts out ready, but a repeat leaves the flag alone, so picking up the same form
    // does not cut its cool time short.
    if (std::exchange(itemState_, form) != form) {
        form_.ready = true;
        changeFrameAnimation();
    }
    // A finger already down on the right half uses the new form at once, without a fresh touch.
    if (input_.rightTouchId != Input::kNoTouch) startActionItemEffect();
}

// Gives the seconds by the item's play level. Normal gets 0, which makes updateDurationLabel take
// the label away.
float Nubbo::getActionItemDuration(itemState form) const {
    const GeneralTuning& tune = tuning();
    switch (form) {
        case ITEM_STATE_ROCKET:
            return byLevel<float>(inventory().getRocketPlayLevel(), tune.ROCKET_ITEM_1_DURATION,
                                  tune.ROCKET_ITEM_2_DURATION, tune.ROCKET_ITEM_3_DURATION);
        case ITEM_STATE_TANK:
            return byLevel<float>(inventory().getTankPlayLevel(), tune.TANK_ITEM_1_DURATION, tune.TANK_ITEM_2_DURATION,
                                  tune.TANK_ITEM_3_DURATION);
        case ITEM_STATE_VISION:
            return byLevel<float>(inventory().getVisionPlayLevel(), tune.VISION_ITEM_1_DURATION,
                                  tune.VISION_ITEM_2_DURATION, tune.VISION_ITEM_3_DURATION);
        default: return 0;
    }
}

// The rocket falls under the default because startActionItemEffect handles it before the cool time
// comes into play.
float Nubbo::getActionItemCooltime(itemState form) const {
    const GeneralTuning& tune = tuning();
    switch (form) {
        case ITEM_STATE_TANK:
            return byLevel(inventory().getTankPlayLevel(), tune.TANK_ITEM_1_COOL_TIME, tune.TANK_ITEM_2_COOL_TIME,
                           tune.TANK_ITEM_3_COOL_TIME);
        case ITEM_STATE_VISION:
            return byLevel(inventory().getVisionPlayLevel(), tune.VISION_ITEM_1_COOL_TIME, tune.VISION_ITEM_2_COOL_TIME,
                           tune.VISION_ITEM_3_COOL_TIME);
        default: return 0;
    }
}

// The label shows the time before this tick takes a second off, so that the first number stays up for two seconds,
// every later one for one, and the last goes as the form ends: the form outlasts its number by a second.
void Nubbo::actionItemDurationTimer() {
    updateDurationLabel();
    // Tested before the subtraction. With a duration of 3, the ticks show 3, 2 and 1; the fourth
    // finds 0, removes the label and ends the form, four seconds after it began.
    const bool over = form_.actionItemTime <= 0;
    form_.actionItemTime -= 1;
    if (!over) return;
    unschedule(&Nubbo::actionItemCoolTimer);
    changeItemState(ITEM_STATE_NORMAL);
}

void Nubbo::updateDurationLabel() {
    // A reference to the field itself, so that the exchange clears form_.durationLabel as the
    // label is removed, and a new label is stored there directly.
    ScaledBMLabel*& label = form_.durationLabel;
    if (form_.actionItemTime <= 0) return removeChild(std::exchange(label, nullptr));

    // The font draws its "C" as a clock.
    const std::string text = format("C%02d", static_cast<int>(form_.actionItemTime));
    if (!label) {
        label = addChild(ScaledBMLabel::labelWithString(text, "Font/UI_Transformtime_number.fnt", false),
                         kDurationLabelZ, Tag::DurationLabel);
    }
    label->setText(text);
    refreshDurationLabelPosition();
}

void Nubbo::refreshDurationLabelPosition() {
    if (!form_.durationLabel) return;
    const ScaledSprite* body = look_.bodySprite;
    const Vec2 top = body->getPosition() + Vec2{0, body->getScaledSize().height / 2};
    form_.durationLabel->setPosition(top + kDurationLabelOffset * posScale());
}

// Normal only shows a question mark, and the rocket boosts for as long as it is held. The tank and
// night vision act once per press and have to wait out a cool time.
void Nubbo::startActionItemEffect() {
    if (form_.transformState == TransformState::Frozen) return;
    if (itemState_ == ITEM_STATE_NORMAL) return makeAnimQMarkEffect();
    if (itemState_ == ITEM_STATE_ROCKET) return startRocketBoost();

    // Tests the flag and spends it in one step, so a press during the cool time does nothing.
    if (!std::exchange(form_.ready, false)) return;
    unschedule(&Nubbo::actionItemCoolTimer);
    scheduleOnce(&Nubbo::actionItemCoolTimer, getActionItemCooltime(itemState_));
    if (itemState_ == ITEM_STATE_TANK) {
        shootTank();
    } else {
        toggleVision();
    }
}

// Lifting the finger passes false and leaves laserSprite alone; a change of form passes true and
// clears it too. The boost flag has to be down before calcNubboVelocity, which would otherwise add
// the rocket's speed again.
void Nubbo::stopActionItemEffect(bool full) {
    if (full) form_.laserSprite = nullptr;
    if (!std::exchange(form_.rocketBoosting, false)) return;
    calcNubboVelocity(true);
    stopParticles(form_.rocketSteam);
}

// The boost holds the rocket at its height for as long as the touch lasts.
void Nubbo::startRocketBoost() {
    if (jumpingState_ == JUMPING_GROUND || form_.rocketBoosting) return;
    playSound(soundKey::action_rocket);
    form_.rocketBoosting = true;
    calcNubboVelocity(true);
    // With rocketBoosting set, JUMPING_TOP is what holds the height: startFalling stops the
    // vertical moves and returns before it starts a fall. Once the flag is cleared, the next step
    // lets the hero drop.
    changeJumpingState(JUMPING_TOP);
    stopVerticalMoves();
    stopParticles(form_.rocketSteam);
    form_.rocketSteam = makeParticles(PARTICLE_STEAM, true);
}

void Nubbo::toggleVision() {
    setVisionMode(!form_.visionModeOn, false);
    // setVisionMode has already stored the new state, so the sound matches what was just switched
    // to.
    playSound(form_.visionModeOn ? soundKey::action_vision_on : soundKey::action_vision_off);
}

// Keeps the flag, the scene's vision layer and the item layer in agreement, so changes should go
// through here and not set visionModeOn alone.
void Nubbo::setVisionMode(bool on, bool instant) {
    form_.visionModeOn = on;
    world_.scene->setVisionLayer(on, instant);
    world_.itemLayer->setVisionMode(on, inventory().getVisionPlayLevel());
}

}  // namespace nubbo
