// Jumping, falling, and the fifth chapter's propeller flight.
#include <algorithm>

#include "Actions/Actions.h"
#include "Play/Hero/HeroActions.h"
#include "Play/Hero/HeroContext.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/World/BlockLayer.h"

namespace nubbo {

using namespace hero;

// Vertical movement is a state machine over jumpingState_, advanced by stepVertically; tagged
// actions carry the body through rises and falls, while flight moves it directly. A jump rises in
// two parts: startJump runs the first, callFinishJump chooses the last, and onJumpEnd goes to
// flight or to JUMPING_TOP, from where the next step lands the hero or starts a fall.
// calcJumpVariables has to run before any of this, since it stores the jump shapes and the longest
// fall time, sqrt(2d/g) for the map's height plus one screen.
void Nubbo::calcJumpVariables() {
    jumping_.fromGround = getJumpShape(false);
    jumping_.fromJumpTile = getJumpShape(true);
    jumping_.tapThreshold = getTapThreshold();

    const float maxFallDistance = world_.blockLayer->getMapHeightInPixel() + screenSize().height;
    jumping_.maxFallTime = std::sqrt(2 * maxFallDistance / tuning().FALLING_G);
}

void Nubbo::stepVertically() {
    BlockLayer* blocks = world_.blockLayer;
    switch (jumpingState_) {
        case JUMPING_RISING:
            if (blocks->checkTopCollision(this)) bumpHead();
            break;
        case JUMPING_TOP:
        case JUMPING_GROUND:
            // Running off a ledge spends no jump, so the hero still has both in the air.
            if (blocks->checkBottomCollision(this)) {
                stopFalling();
            } else {
                startFalling();
            }
            break;
        case JUMPING_FLYING:
        case JUMPING_GLIDING: stepFlight(); break;
        case JUMPING_FALLING:
            // The fall action moves the body and lands it. One from far above the map runs out first, and starts over.
            if (!look_.bodySprite->getActionByTag(BodyAction::Fall)) changeJumpingState(JUMPING_TOP);
            break;
    }
}

void Nubbo::stepFlight() {
    const bool flying = jumpingState_ == JUMPING_FLYING;
    float& speed = jumping_.flySpeed;
    // The acceleration itself changes at each step, before it is used: starting at 1 with a factor
    // of 2, the steps would change the speed by 2, then 4, up to the limit. The speed is a
    // distance per step, not per second.
    jumping_.flyAccel *= jumping_.flyAccelAccel;
    speed = flying ? std::min(speed + jumping_.flyAccel, tuning().NUBBO_FLYING_VELOCITY)
                   : std::max(speed - jumping_.flyAccel, tuning().NUBBO_GLIDING_VELOCITY);
    look_.bodySprite->moveBy({0, speed});

    // At a speed of exactly zero, flight looks for a roof and a glide looks for the floor.
    if (speed > 0 || (flying && speed == 0)) {
        // A roof only holds the hero down; the flight goes on.
        world_.blockLayer->checkTopCollision(this);
    } else if (world_.blockLayer->checkBottomCollision(this)) {
        // stopFalling ignores JUMPING_FLYING, so a hero that is still sinking as it takes off
        // again can touch the floor without its flight ending.
        stopFalling();
    }
}

bool Nubbo::canFly() const {
    return jumping_.propellerMode && world_.scene->getChapterID() == kFlightChapter;
}

void Nubbo::startJump() {
    if (jumping_.jumpCount == kMaxJumps) return;
    const bool first = ++jumping_.jumpCount == 1;
    const bool sprung = first && running_.specialBlock == SPECIAL_BLOCK_JUMP_TILE;
    if (!sprung) {
        // callFinishJump looks at specialBlock again later, so a jump that is not sprung has to
        // leave the tile now or it would get the tile's last phase.
        leaveJumpTile();
    } else if (ScaledSprite* spring = std::exchange(running_.jumpTileSprite, nullptr).get()) {
        spring->run(animate("ANIM_JUMP_TILE", AfterAnimation::RestoreEarlierFrame));
    }

    changeJumpingState(JUMPING_RISING);
    rise((sprung ? jumping_.fromJumpTile : jumping_.fromGround).first, &Nubbo::callFinishJump);

    // A second jump is short from the start. The first is taken as full until releaseJump finds
    // that the press was only a tap.
    jumping_.cutJumpShort = !first;
    if (first) {
        makeAnimJumpingEffect();
    } else {
        makeParticles(PARTICLE_JUMP, true);
    }
    playSound(soundKey::nubbo_jump);
}

// The follow-up call is part of the tagged sequence, so stopVerticalMoves cancels it together with
// the rise and no late call changes the state.
void Nubbo::rise(const JumpPhase& phase, void (Nubbo::*next)()) {
    stopVerticalMoves();
    look_.bodySprite->run(sequence(NewJumpUP::action(this, phase), call([this, next] { (this->*next)(); })),
                          BodyAction::Rise);
}

void Nubbo::callFinishJump() {
    // Under a roof the last part of the rise is left out.
    if (world_.blockLayer->checkTopCollision(this)) {
        onJumpEnd();
    } else if (running_.specialBlock == SPECIAL_BLOCK_JUMP_TILE) {
        finishJump(jumping_.fromJumpTile.fullLast);
    } else {
        finishJump(jumping_.cutJumpShort ? jumping_.fromGround.shortLast : jumping_.fromGround.fullLast);
    }
}

void Nubbo::finishJump(const JumpPhase& phase) {
    rise(phase, &Nubbo::onJumpEnd);
}

void Nubbo::onJumpEnd() {
    // Holding the touch through the whole rise passes straight into flight where that is allowed.
    if (canFly() && input_.leftHeld) {
        startFlying();
    } else {
        changeJumpingState(JUMPING_TOP);
    }
}

void Nubbo::bumpHead() {
    // startFalling accepts only JUMPING_GROUND and JUMPING_TOP, so the rise has to be turned into
    // JUMPING_TOP first.
    changeJumpingState(JUMPING_TOP);
    startFalling();
}

void Nubbo::startFalling() {
    if (jumpingState_ != JUMPING_GROUND && jumpingState_ != JUMPING_TOP) return;
    stopVerticalMoves();
    // During a rocket boost the old moves are stopped but no fall begins, which keeps the hero at
    // its height.
    if (form_.rocketBoosting) return;

    changeJumpingState(JUMPING_FALLING);
    look_.bodySprite->run(Falling::action(this, jumping_.maxFallTime, tuning().FALLING_G), BodyAction::Fall);
    leaveJumpTile();
}

void Nubbo::stopFalling() {
    // A hero already on the ground is turned away here, so the jump count and the scene's landing
    // call are handled once per landing.
    if (jumpingState_ != JUMPING_FALLING && jumpingState_ != JUMPING_TOP && jumpingState_ != JUMPING_GLIDING) return;
    changeJumpingState(JUMPING_GROUND);
    look_.bodySprite->stopActionByTag(BodyAction::Fall);
    jumping_.jumpCount = 0;
    world_.scene->setNubboLanding();
}

void Nubbo::startFlying() {
    if (jumpingState_ == JUMPING_FLYING) return;
    // Flight out of a jump starts from rest. Out of a glide it keeps the speed it had, and the
    // acceleration turns that round gradually.
    if (jumpingState_ == JUMPING_RISING) jumping_.flySpeed = 0;
    jumping_.flyAccel = tuning().NUBBO_FLYING_ACCEL;
    jumping_.flyAccelAccel = tuning().NUBBO_FLYING_ACCEL_ACCEL;
    changeJumpingState(JUMPING_FLYING);
    stopVerticalMoves();
    world_.scene->setNubboFlying();
}

void Nubbo::startGliding() {
    if (!canFly() || jumpingState_ == JUMPING_GLIDING) return startFalling();
    jumping_.flyAccel = tuning().NUBBO_GLIDING_ACCEL;
    jumping_.flyAccelAccel = tuning().NUBBO_GLIDING_ACCEL_ACCEL;
    changeJumpingState(JUMPING_GLIDING);
    stopVerticalMoves();
}

void Nubbo::stopVerticalMoves() {
    look_.bodySprite->stopActionByTag(BodyAction::Rise);
    look_.bodySprite->stopActionByTag(BodyAction::Fall);
}

void Nubbo::changeJumpingState(jumpingState state) {
    // The new state is stored before the animations change, because they read jumpingState_.
    // Setting the same state again does not restart them.
    const jumpingState old = std::exchange(jumpingState_, state);
    if (old != state) changeFrameAnimation(old, state);
}

}  // namespace nubbo
