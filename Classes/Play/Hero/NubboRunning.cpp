// The running speed, all that changes it, and the walls that stop it.
#include <algorithm>

#include "Play/Hero/HeroContext.h"
#include "Play/UI/UILayer.h"
#include "Play/World/BlockLayer.h"

namespace nubbo {

using namespace hero;

namespace {

// The speed is held in three figures: baseVelocity, set by the scene and raised by speed-ups;
// targetVelocity, which calcNubboVelocity derives from it and from the boosts, blocks and items in
// force; and velocity, the actual speed, which approachTargetVelocity brings towards the target. A
// change to one of those inputs takes effect only when calcNubboVelocity is called. runOn brings a
// pushed-back hero forward to its fixed x, and turns a wall ahead into RUNNING_BLOCKED, which
// stops the layers until the way is free.
constexpr float kUsualFixedX = 150;
constexpr soundKey kSpeedUpSounds[] = {soundKey::eat_speed1, soundKey::eat_speed2, soundKey::eat_speed3,
                                       soundKey::eat_speed4};

struct Pace {
    float velocity;
    float fixedX;
};

Pace paceOf(sceneType type) {
    const Tuning& all = tuning();
    switch (type) {
        case SCENE_TYPE_BOSS1: return {all.BOSS_1_MAP_RUNNING_VELOCITY, all.BOSS_1_NUBBO_FIXED_POINT_X};
        case SCENE_TYPE_BOSS2: return {all.BOSS_2_MAP_RUNNING_VELOCITY, all.BOSS_2_NUBBO_FIXED_POINT_X};
        case SCENE_TYPE_BOSS3: return {all.BOSS_3_MAP_RUNNING_VELOCITY, all.BOSS_3_NUBBO_FIXED_POINT_X};
        case SCENE_TYPE_BOSS4: return {all.BOSS_4_BELT_RUNNING_VELOCITY, all.BOSS_4_NUBBO_FIXED_POINT_X};
        case SCENE_TYPE_BOSS5: return {all.BOSS_5_MAP_RUNNING_VELOCITY, all.BOSS_5_NUBBO_FIXED_POINT_X};
        case SCENE_TYPE_BLITZ: return {all.BLITZ_MAP_DEFAULT_VELOCITY, kUsualFixedX};
        default: return {all.MAP_RUNNING_VELOCITY, kUsualFixedX};
    }
}

}  // namespace

void Nubbo::takePaceOfScene() {
    const Pace pace = paceOf(world_.scene->getSceneType());
    running_.baseVelocity = pace.velocity;
    running_.fixedX = pace.fixedX;
}

float Nubbo::getRunningX() const {
    // The fixed point is kept in design units and converted here, so compare the body's x with
    // this and not with fixedX.
    return designToWindow(Vec2{running_.fixedX, 0}).x;
}

void Nubbo::calcNubboVelocity(bool smooth) {
    const GeneralTuning& tune = tuning();
    float speed = running_.baseVelocity;
    if (form_.rocketBoosting) {
        speed += byLevel(inventory().getRocketPlayLevel(), tune.MAP_ROCKET_1_VELOCITY_ADD,
                         tune.MAP_ROCKET_2_VELOCITY_ADD, tune.MAP_ROCKET_3_VELOCITY_ADD);
    }
    if (running_.specialBlock == SPECIAL_BLOCK_FAST) speed += tune.MAP_FAST_BLOCK_VELOCITY_ADD;
    if (running_.specialBlock == SPECIAL_BLOCK_SLOW) speed += tune.MAP_SLOW_BLOCK_VELOCITY_ADD;
    // The factor applies to all that was added above but not to ITEM_HASTE below. With a base of
    // 300, a fast block of 100 and a factor of 2, the speed is 800, and a haste of 50 makes it
    // 850.
    if (form_.transformState == TransformState::Boosting) speed *= tune.MAP_TRANSFORM_END_BOOST_VELOCITY_TIMES;
    if (isCashItemOn(ITEM_HASTE)) speed += tune.HASTE_ITEM_VELOCITY_ADD;

    // Smooth moves the actual speed by as much as the target and keeps the gap between them: at
    // 280 with a target of 300, a new target of 400 gives 380 at once. Otherwise
    // approachTargetVelocity closes the gap step by step. The old target is needed here, so it is
    // replaced only afterwards.
    if (smooth) running_.velocity = speed + (running_.velocity - running_.targetVelocity);
    running_.targetVelocity = speed;
}

void Nubbo::approachTargetVelocity() {
    float& velocity = running_.velocity;
    const float target = running_.targetVelocity;
    // The hero slows down anywhere but gains speed only on the ground. The max and min keep a step
    // from overshooting the target.
    if (velocity > target) {
        velocity = std::max(target, velocity - tuning().NUBBO_V_DOWN_ACCEL);
    } else if (jumpingState_ == JUMPING_GROUND) {
        velocity = std::min(target, velocity + tuning().NUBBO_V_UP_ACCEL);
    }
}

void Nubbo::runOn(float seconds) {
    // A hero that was pushed back catches up at half its speed.
    ScaledSprite* body = look_.bodySprite;
    if (runningState_ == RUNNING_RUN && body->getX() < getRunningX()) {
        // The min stops the hero exactly at its fixed x, however long the step is.
        body->setX(std::min(getRunningX(), body->getX() + running_.velocity / 2 * seconds));
    }
    changeRunningState(world_.blockLayer->checkRightCollision(this) ? RUNNING_BLOCKED : RUNNING_RUN);
}

void Nubbo::changeRunningState(runningState state) {
    // runOn calls this at each step, so only a real change may pass, or the crash effects and the
    // stopping of layers would repeat.
    if (std::exchange(runningState_, state) == state) return;
    makeAnimHead();
    if (state == RUNNING_BLOCKED) {
        makeAnimCrashEffect();
        makeAnimExMarkEffect();
        stopLayers(true);
        world_.scene->pauseLayers(false);
    } else {
        startLayers();
        world_.scene->resumeLayers(false);
    }
}

void Nubbo::applySpecialBlock(specialBlockKind kind, ScaledSprite* block) {
    // Updated even when the kind stays the same, because a second jump tile in a row is another
    // sprite, and startJump has to animate the one underfoot.
    if (running_.jumpTileSprite.get() != block) running_.jumpTileSprite = block;
    if (kind == running_.specialBlock) return;
    // The kind just left is remembered for leaveJumpTile, which needs to know whether the hero
    // came in fast.
    running_.previousSpecialBlock = std::exchange(running_.specialBlock, kind);

    // pressJump reads this, so a slow block also keeps the hero from jumping.
    jumping_.jumpAllowed = kind != SPECIAL_BLOCK_SLOW;
    // A jump tile leaves the speed as it is, so a fast floor before it makes the jump longer.
    if (kind != SPECIAL_BLOCK_JUMP_TILE) calcNubboVelocity(false);
    if (kind == SPECIAL_BLOCK_SLOW) playSound(soundKey::attack_debuff);
    if (kind == SPECIAL_BLOCK_FAST) playSound(soundKey::item_booster);
}

void Nubbo::leaveJumpTile() {
    if (running_.specialBlock != SPECIAL_BLOCK_JUMP_TILE) return;
    // Going from a fast block over a jump tile gives the fast block back, so its extra speed lasts
    // through the jump. Any other way in ends with no block. The null also drops the tile's
    // sprite.
    const bool cameFast = running_.previousSpecialBlock == SPECIAL_BLOCK_FAST;
    applySpecialBlock(cameFast ? SPECIAL_BLOCK_FAST : SPECIAL_BLOCK_NONE, nullptr);
}

void Nubbo::speedUpInBlitz() {
    running_.baseVelocity += tuning().BLITZ_MAP_ADDED_VELOCITY_PER_LEV;
    calcNubboVelocity(true);
    if (world_.uiLayer) world_.uiLayer->makeSpeedUpEffect();
}

// Each speed-up holds all of them for a while longer; after that they come off one at a time.
void Nubbo::takeSpeedUp() {
    int& count = running_.speedUpCount;
    // At the limit a further speed-up adds nothing and does not restart the hold; only its sound
    // plays.
    if (count < tuning().ACCEL_OBJECT_MAX_COUNT) {
        ++count;
        unschedule(&Nubbo::accelObjectScheduler);
        // A new speed-up also halts a removal that has begun, so the ones left are held again.
        unschedule(&Nubbo::accelObjectRemoveScheduler);
        scheduleOnce(&Nubbo::accelObjectScheduler, tuning().ACCEL_OBJECT_DURATION);
        running_.baseVelocity += tuning().ACCEL_OBJECT_ACCEL_ADD;
        calcNubboVelocity(true);
    }
    // The first speed-up plays the first sound, and a count beyond the table plays none.
    if (count >= 1 && count <= std::ssize(kSpeedUpSounds)) playSound(kSpeedUpSounds[count - 1]);
}

void Nubbo::accelObjectScheduler() {
    // Scheduled before the direct call, which takes the first one off right now and may unschedule
    // the timer itself if none is left.
    schedule(&Nubbo::accelObjectRemoveScheduler, tuning().ACCEL_OBJECT_REMOVE_DURATION);
    accelObjectRemoveScheduler();
}

void Nubbo::accelObjectRemoveScheduler() {
    // The tick after the last removal finds nothing left and ends the timer. Each removal takes
    // off the same amount that takeSpeedUp added, so the base speed comes back to where it was.
    if (running_.speedUpCount < 1) return unschedule(&Nubbo::accelObjectRemoveScheduler);
    --running_.speedUpCount;
    running_.baseVelocity -= tuning().ACCEL_OBJECT_ACCEL_ADD;
    calcNubboVelocity(true);
}

}  // namespace nubbo
