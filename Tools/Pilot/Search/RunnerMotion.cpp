// The forecast of jumps, flight and terrain, in the order of the game's own frame.
#include "Core/Clock.h"
#include "Pilot/Search/Runner.h"
#include "Play/Hero/HeroContext.h"
#include "Play/Hero/JumpShape.h"
#include "Play/PlayManager/Tuning.h"

namespace tools {

using namespace nubbo;

namespace {

constexpr hero::JumpPhase kNoMove{};

// Rounding down, not toward zero, puts a point just below zero in tile -1 instead of tile 0.
int toTile(float pixels) {
    return static_cast<int>(std::floor(pixels / kTileSize));
}

float toPixels(int tiles) {
    return static_cast<float>(tiles) * kTileSize;
}

// The order of the parts counts, since the key is multiplied before each one is added: key 1 with
// parts 2 and 3 gives 133, then 17426.
std::uint64_t combine(std::uint64_t key, std::initializer_list<int> parts) {
    for (const int part : parts) key = key * 131 + static_cast<std::uint64_t>(part);
    return key;
}

}  // namespace

Runner::Runner(const Course& course)
    : course_(&course), y_(course.heroY), velocity_(course.velocity), targetVelocity_(course.velocity) {}

// A jump still held is released first, so that it settles its own shape before the new one begins.
// The hold is stored before the press acts and runs down in step().
void Runner::press(RouteTouch::Side side, int frames) {
    if (side == RouteTouch::Side::Jump) {
        if (jumpHeld_ > 0) releaseJump();
        jumpHeld_ = static_cast<std::int16_t>(frames);
        pressJump();
    } else {
        releaseAction();
        actionHeld_ = static_cast<std::int16_t>(frames);
        pressAction();
    }
}

bool Runner::wouldAnswer(RouteTouch::Side side) const {
    if (side == RouteTouch::Side::Jump) {
        return jumpHeld_ == 0 && floor_ != SPECIAL_BLOCK_SLOW && (jumpCount_ < 2 || canFly());
    }
    if (actionHeld_ > 0 || form_ == ITEM_STATE_NORMAL) return false;
    return form_ == ITEM_STATE_ROCKET ? state_ != JUMPING_GROUND : coolingLeft_ == 0;
}

// The spring matters only for a first jump, because pressJump() leaves it before it picks the
// shape of a later one.
bool Runner::wouldJumpLike(const Runner& other) const {
    if (jumpCount_ != other.jumpCount_) return false;
    const auto bothOrNeither = [&](specialBlockKind kind) { return (floor_ == kind) == (other.floor_ == kind); };
    return bothOrNeither(SPECIAL_BLOCK_SLOW) && (jumpCount_ > 0 || bothOrNeither(SPECIAL_BLOCK_JUMP_TILE));
}

std::uint64_t Runner::getOutfit() const {
    return combine(form_, {visionOn_ * 2 + doorsOpen_, speedUps_ * 4 + rubies_});
}

std::uint64_t Runner::getKind() const {
    return combine(getOutfit(), {toTile(y_), jumpCount_ * 2 + boosting_, state_ == JUMPING_GROUND});
}

std::uint64_t Runner::getLikeness() const {
    const bool flying = state_ == JUMPING_FLYING || state_ == JUMPING_GLIDING;
    const int progress = flying ? static_cast<int>(flySpeed_ / 3 + 8) : state_ == JUMPING_GROUND ? 0 : moveFrames_ / 3;
    // A held jump stays one after the finger lifts: at first it is no higher than a tap, which must not take its place.
    const bool fullJump = state_ == JUMPING_RISING && !cutShort_ && (lastPhase_ || jumpHeld_ > 2);
    // Holds are rounded up so that even one frame left differs from none: 0 gives 0, 1 to 12 give
    // 1, 13 gives 2.
    const int holding = canFly() ? (jumpHeld_ + 11) / 12 : fullJump;
    return combine(getOutfit(), {static_cast<int>(y_) / 14, progress, holding, (actionHeld_ + 15) / 16,
                                 state_ * 2 + lastPhase_, jumpCount_ * 4 + floor_, (coolingLeft_ + 9) / 10});
}

void Runner::step() {
    ++frame_;
    advanceMove();

    // Slowing down works in any state, but speeding up needs the ground.
    if (velocity_ > targetVelocity_) {
        velocity_ = std::max(targetVelocity_, velocity_ - tuning().NUBBO_V_DOWN_ACCEL);
    } else if (state_ == JUMPING_GROUND) {
        velocity_ = std::min(targetVelocity_, velocity_ + tuning().NUBBO_V_UP_ACCEL);
    }
    moveBullets();
    stepVertically();
    checkWalls();
    touchThings();
    moveMovers();
    checkEggs();
    if (y_ + course_->heroSize.height / 2 <= hero::pitLevel()) fate_ = Fate::Failed;

    // An interrupted frame ends here, once: the exchange clears the flag, and scroll, timers and
    // holds stand still for that frame.
    if (std::exchange(interrupted_, false)) return;
    scroll_ += velocity_ * kFrameSeconds;
    countTimers();
    // Holds run down after the move, so a press of one frame still counts for a whole step before
    // its release.
    if (jumpHeld_ > 0 && --jumpHeld_ == 0) releaseJump();
    if (actionHeld_ > 0 && --actionHeld_ == 0) releaseAction();
}

// The press is timed even when nothing comes of it. With flight at hand, a press after the first
// jump flies instead and leaves jumpCount_ as it is.
void Runner::pressJump() {
    jumpPressedAt_ = frame_;
    if (floor_ == SPECIAL_BLOCK_SLOW) return;
    if (canFly() && jumpCount_ >= 1) return startFlying();
    if (jumpCount_ == hero::kMaxJumps) return;

    // Every jump but the first is short.
    cutShort_ = ++jumpCount_ > 1;
    if (cutShort_) leaveSpring();
    lastPhase_ = false;
    startMove(JUMPING_RISING, hero::getJumpShape(floor_ == SPECIAL_BLOCK_JUMP_TILE).first);
}

// During a rise this only chooses the last phase to come. Once that phase has begun, move_ is
// already set and a release no longer changes the height.
void Runner::releaseJump() {
    jumpHeld_ = 0;
    if (state_ == JUMPING_RISING) {
        const float held = static_cast<float>(frame_ - jumpPressedAt_) * kFrameSeconds;
        cutShort_ = jumpCount_ > 1 || held <= hero::getTapThreshold();
    } else if (state_ == JUMPING_FLYING) {
        state_ = JUMPING_GLIDING;
        flyAccel_ = tuning().NUBBO_GLIDING_ACCEL;
    }
}

void Runner::startMove(jumpingState state, const hero::JumpPhase& phase) {
    state_ = state;
    move_ = phase;
    moveStartY_ = y_;
    moveFrames_ = 0;
}

// Height is worked out from the start of the phase, not added up frame by frame. A rise has two
// phases, then JUMPING_TOP, which stepVertically() turns into a landing or a fall in the same
// step.
void Runner::advanceMove() {
    if (state_ != JUMPING_RISING && state_ != JUMPING_FALLING) return;
    const float elapsed = static_cast<float>(++moveFrames_) * kFrameSeconds;
    if (state_ == JUMPING_FALLING) {
        // A fall is held to one tile a frame, because findsFloor() looks at two rows only and
        // could otherwise miss a block.
        y_ = std::max(moveStartY_ - tuning().FALLING_G * elapsed * elapsed / 2, y_ - kTileSize);
        if (findsFloor()) land();
        return;
    }

    const float t = std::min(elapsed, move_.seconds);
    y_ = moveStartY_ + move_.speed * t - move_.deceleration * t * t / 2;
    if (hitsCeiling()) return startFalling();
    // The tolerance ends a phase on its due frame even if rounding leaves the elapsed time a hair
    // short.
    if (elapsed + kTimeTolerance < move_.seconds) return;

    if (!std::exchange(lastPhase_, true)) {
        const bool sprung = floor_ == SPECIAL_BLOCK_JUMP_TILE;
        const hero::JumpShape shape = hero::getJumpShape(sprung);
        startMove(JUMPING_RISING, cutShort_ && !sprung ? shape.shortLast : shape.fullLast);
    } else if (canFly() && jumpHeld_ > 0) {
        startFlying();
    } else {
        state_ = JUMPING_TOP;
    }
}

void Runner::stepVertically() {
    // The ground is looked for again each frame, which also picks up a new kind of floor and
    // starts the fall past an edge.
    if (state_ == JUMPING_TOP || state_ == JUMPING_GROUND) return findsFloor() ? land() : startFalling();
    if (state_ != JUMPING_FLYING && state_ != JUMPING_GLIDING) return;

    const bool flying = state_ == JUMPING_FLYING;
    flyAccel_ *= flying ? tuning().NUBBO_FLYING_ACCEL_ACCEL : tuning().NUBBO_GLIDING_ACCEL_ACCEL;
    flySpeed_ = flying ? std::min(flySpeed_ + flyAccel_, tuning().NUBBO_FLYING_VELOCITY)
                       : std::max(flySpeed_ - flyAccel_, tuning().NUBBO_GLIDING_VELOCITY);
    y_ += flySpeed_;
    if (flySpeed_ > 0 || (flying && flySpeed_ == 0)) {
        // findsFloor() must come first in this test: it lifts a sinking hero out of a block even
        // while he flies, though only a glide lands.
        hitsCeiling();
    } else if (findsFloor() && !flying) {
        land();
    }
}

// A boosted hero does not fall; a rise that meets a ceiling just ends.
void Runner::startFalling() {
    if (boosting_) {
        if (state_ == JUMPING_RISING) state_ = JUMPING_TOP;
        return;
    }
    startMove(JUMPING_FALLING, kNoMove);
    leaveSpring();
}

// Flight out of a rise starts from rest, while flight out of a glide or a fall keeps the last
// flySpeed_.
void Runner::startFlying() {
    if (state_ == JUMPING_FLYING) return;
    if (state_ == JUMPING_RISING) flySpeed_ = 0;
    flyAccel_ = tuning().NUBBO_FLYING_ACCEL;
    state_ = JUMPING_FLYING;
}

void Runner::land() {
    state_ = JUMPING_GROUND;
    jumpCount_ = 0;
    lastPhase_ = false;
}

// A spring keeps the pace of the floor before it, so the speed is not worked out again until
// another kind replaces it.
void Runner::standOn(specialBlockKind kind) {
    if (kind == floor_) return;
    previousFloor_ = std::exchange(floor_, kind);
    if (kind != SPECIAL_BLOCK_JUMP_TILE) setPace(false);
}

void Runner::leaveSpring() {
    if (floor_ != SPECIAL_BLOCK_JUMP_TILE) return;
    standOn(previousFloor_ == SPECIAL_BLOCK_FAST ? SPECIAL_BLOCK_FAST : SPECIAL_BLOCK_NONE);
}

// The target is rebuilt from the course speed each time, with the burst multiplying the whole sum.
// When smooth is set, velocity_ shifts at once by the same change: a target going from 300 to 350
// takes 280 to 330. Otherwise step() closes the gap.
void Runner::setPace(bool smooth) {
    const GeneralTuning& tune = tuning();
    float speed = course_->velocity + speedUps_ * tune.ACCEL_OBJECT_ACCEL_ADD;
    if (boosting_) speed += tune.MAP_ROCKET_1_VELOCITY_ADD;
    if (floor_ == SPECIAL_BLOCK_FAST) speed += tune.MAP_FAST_BLOCK_VELOCITY_ADD;
    if (floor_ == SPECIAL_BLOCK_SLOW) speed += tune.MAP_SLOW_BLOCK_VELOCITY_ADD;
    if (burstLeft_ > 0) speed *= tune.MAP_TRANSFORM_END_BOOST_VELOCITY_TIMES;
    if (smooth) velocity_ += speed - targetVelocity_;
    targetVelocity_ = speed;
}

Box Runner::getBox() const {
    const Size size = course_->heroSize;
    const float left = std::trunc(getX() - size.width / 2);
    const float bottom = std::trunc(y_ - size.height / 2);
    return {left, left + size.width, bottom, bottom + size.height};
}

Box Runner::getBody() const {
    return getBox().shrunk(hero::kBodyMargin.x, hero::kBodyMargin.y);
}

bool Runner::isSolid(int column, int row) const {
    const Course::Block* block = course_->getBlock(column, row);
    return block && !(doorsOpen_ && isDoorBlock(block->id));
}

// The first block of a row is a wall while the hero is less deep in its side than in its top or bottom.
bool Runner::isWall(int column, int row) {
    const Box body = getBody();
    const Box block{toPixels(column), toPixels(column + 1), toPixels(row), toPixels(row + 1)};
    if (body.left >= block.left || block.left > body.right || !body.overlapsInY(block)) return false;
    const float overlap = std::min(body.top - block.bottom, block.top - body.bottom);
    // The depth allowed grows with speed. At course speed an overlap of 8 makes a wall up to 8
    // pixels deep; at double speed, up to 16.
    if (body.right - block.left > overlap * velocity_ / course_->velocity) return false;
    fate_ = Fate::Failed;
    return true;
}

bool Runner::hitsCeiling() {
    const Box body = getBody();
    const int row = toTile(body.top);
    if (toPixels(row) <= body.bottom) return false;
    for (int column = toTile(body.right - 1); column >= toTile(body.left); --column) {
        if (!isSolid(column, row)) continue;
        // Only a block with an open left side can be a wall; one behind another block cannot be
        // run into.
        if (!isSolid(column - 1, row) && isWall(column, row)) return false;
        if (isButtonBlock(course_->getBlock(column, row)->id)) doorsOpen_ = true;
        y_ += toPixels(row) - body.top;
        return true;
    }
    return false;
}

bool Runner::findsFloor() {
    const Box body = getBody();
    for (const int row : {toTile(body.bottom) - 1, toTile(body.bottom)}) {
        // The lower row counts only when its top touches the feet. With tiles of 10, feet at 20
        // rest on row 1; feet at 17 skip row 0 and are lifted 3 by row 1.
        if (toPixels(row + 1) < body.bottom) continue;
        for (int column = toTile(body.right - 1); column >= toTile(body.left); --column) {
            if (!isSolid(column, row)) continue;
            if (!isSolid(column - 1, row) && isWall(column, row)) return false;
            y_ += toPixels(row + 1) - body.bottom;
            standOn(course_->getBlock(column, row)->kind);
            return true;
        }
    }
    return false;
}

// This runs after the vertical step, when the hero has already been set on his floor or under his
// ceiling. The result of isWall() can be dropped, since it records the failure in fate_.
void Runner::checkWalls() {
    const Box body = getBody();
    const int column = toTile(body.right);
    for (int row = toTile(body.top); row >= toTile(body.bottom); --row) {
        if (isSolid(column, row)) isWall(column, row);
    }
}

}  // namespace tools
