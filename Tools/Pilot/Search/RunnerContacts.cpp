// The forecast of what the hero meets, and of its forms.
#include "App/ScreenMetrics.h"
#include "Core/Clock.h"
#include "Pilot/Search/Runner.h"
#include "Play/Hero/Candies.h"
#include "Play/Hero/HeroRules.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/World/ItemLayer2.h"

namespace tools {

using namespace nubbo;

namespace {

/// A mouse or a missile sets off when the map has scrolled to this many columns before it.
constexpr int kMoverReach = ItemLayer2::kReachColumns;

std::int16_t toFrames(float seconds) {
    return static_cast<std::int16_t>(std::ceil(seconds / kFrameSeconds - 0.01f));
}

float toSeconds(int frames) {
    return static_cast<float>(frames) * kFrameSeconds;
}

/// Puts a new shot in the place of the oldest.
template <class Shots>
void addShot(Shots& shots, int frame, float y) {
    *std::ranges::min_element(shots, {}, [](const auto& shot) { return shot.frame; }) = {
        static_cast<std::int16_t>(frame), static_cast<std::int16_t>(y)};
}

}  // namespace

// A touch that the present form cannot answer, or that comes while the form is cooling down, is
// dropped and not kept for later.
void Runner::pressAction() {
    if (form_ == ITEM_STATE_ROCKET && state_ != JUMPING_GROUND && !boosting_) {
        boosting_ = true;
        state_ = JUMPING_TOP;
        setPace(true);
    } else if (form_ == ITEM_STATE_TANK && coolingLeft_ == 0) {
        coolingLeft_ = toFrames(tuning().TANK_ITEM_1_COOL_TIME);
        // The shot is booked for a later frame. Its height is a placeholder until moveBullets
        // reaches that frame and takes the hero's height then.
        addShot(bullets_, frame_ + course_->tankShotFrames, 0);
    } else if (form_ == ITEM_STATE_VISION && coolingLeft_ == 0) {
        coolingLeft_ = toFrames(tuning().VISION_ITEM_1_COOL_TIME);
        visionOn_ = !visionOn_;
    }
}

void Runner::releaseAction() {
    if (std::exchange(boosting_, false)) setPace(true);
}

void Runner::touchThings() {
    const Box whole = getBox();
    const Box body = getBody();
    const int column = getColumn();
    // Thing 200 shares its bit with thing 8, so bits are cleared once their things are more than
    // four columns behind. The search below starts two columns behind and never meets a cleared
    // one.
    for (const int first = course_->getFirstThing(column - 4); firstThing_ < first; ++firstThing_) {
        used_.reset(firstThing_ % kThingWindow);
    }
    for (int i = course_->getFirstThing(column - 2), end = course_->getFirstThing(column + 2); i < end; ++i) {
        const Course::Thing& thing = course_->things[i];
        if (!(isObstacle(thing.id) ? body : whole).touches(thing.box) || used_[i % kThingWindow]) continue;
        // What touch turns down stays unused and is tried again in the next frame, so a hidden
        // candy can still be taken if vision comes on while the hero is over it.
        if (touch(thing.id, thing.box)) used_.set(i % kThingWindow);
    }
}

// Returns whether the thing is used up. False means that it has had no effect and may yet have
// one.
bool Runner::touch(int id, const Box& box) {
    if (const hero::Candy* candy = hero::findCandy(id)) {
        if (isHiddenCandy(id) && (!visionOn_ || visionLevelToSee(id) > 1)) return false;
        if (id != OBJECT_WHITE_CANDY) score_ += candy->points;
    } else if (isObstacle(id)) {
        if (visionOn_ ? isGreenZapper(id) : isWhiteZapper(id)) return false;
        fate_ = Fate::Failed;
    } else if (isTutorialTrigger(id)) {
        // Both touches end here. Clearing actionHeld_ as well keeps takeForm from taking the
        // action side for still held.
        releaseJump();
        releaseAction();
        actionHeld_ = 0;
        interrupted_ = true;
    } else if (id == OBJECT_SPEED_UP && speedUps_ < tuning().ACCEL_OBJECT_MAX_COUNT) {
        ++speedUps_;
        speedUpLeft_ = toFrames(tuning().ACCEL_OBJECT_DURATION);
        setPace(true);
    }

    if (id == OBJECT_RUBY) ++rubies_;
    if (id == OBJECT_TANK) takeForm(ITEM_STATE_TANK);
    if (id == OBJECT_ROCKET) takeForm(ITEM_STATE_ROCKET);
    if (id == OBJECT_NIGHT_VISION) takeForm(ITEM_STATE_VISION);
    if (id == OBJECT_EGG_BOMB) addShot(eggs_, frame_, (box.bottom + box.top) / 2);
    // An obstacle sets Failed whatever the fate was, and this line respects it, so failure wins in
    // whichever order the two are met in one frame.
    if (id == OBJECT_END_POINT && fate_ == Fate::Running) fate_ = Fate::Arrived;
    return true;
}

// The frames in which the play is frozen for the transformation are left out.
void Runner::takeForm(itemState form) {
    const GeneralTuning& tune = tuning();
    const int seconds = form == ITEM_STATE_ROCKET ? tune.ROCKET_ITEM_1_DURATION
                        : form == ITEM_STATE_TANK ? tune.TANK_ITEM_1_DURATION
                                                  : tune.VISION_ITEM_1_DURATION;
    formLeft_ = form == ITEM_STATE_NORMAL ? std::int16_t{0} : toFrames(hero::getFormSeconds(seconds));
    // Taking the form that the hero already has only renews its time, which is why the time is set
    // first: no burst, no interruption, and a boost goes on.
    if (std::exchange(form_, form) == form) return;

    boosting_ = visionOn_ = false;
    coolingLeft_ = 0;
    if (form != ITEM_STATE_NORMAL) {
        if (state_ == JUMPING_FLYING || state_ == JUMPING_GLIDING) state_ = JUMPING_TOP;
        burstLeft_ = toFrames(hero::kTransformBoostSeconds);
        interrupted_ = true;
    }
    setPace(true);
    // A touch held through the change acts at once in the new form. It must come after the cooling
    // time is cleared, or pressAction could refuse it.
    if (actionHeld_ > 0) pressAction();
}

void Runner::countTimers() {
    if (coolingLeft_ > 0) --coolingLeft_;
    if (burstLeft_ > 0 && --burstLeft_ == 0) setPace(true);
    if (formLeft_ > 0 && --formLeft_ == 0) takeForm(ITEM_STATE_NORMAL);
    // Speed-ups wear off one by one. With three, the first goes when the full duration is over,
    // and the other two after one removal time each.
    if (speedUps_ > 0 && --speedUpLeft_ == 0) {
        --speedUps_;
        speedUpLeft_ = toFrames(tuning().ACCEL_OBJECT_REMOVE_DURATION);
        setPace(true);
    }
}

// The place is worked out from the frame in which the mover set off, so a runner needs to carry
// just one number for each.
Box Runner::getMoverBox(int index) const {
    const Course::Thing& mover = course_->movers[index];
    const float speed =
        mover.id == OBJECT_MISSILE ? tuning().OBSTACLE_BOMB_FLYING_VELOCITY : tuning().OBSTACLE_BOMB_MOVING_VELOCITY;
    const float way = speed * toSeconds(frame_ - moverStarts_[index % kMoverWindow]);
    return {mover.box.left - way, mover.box.right - way, mover.box.bottom, mover.box.top};
}

void Runner::moveMovers() {
    const int reach = static_cast<int>(scroll_ / kTileSize) + kMoverReach;
    // Stops at the first mover out of reach, so it relies on their order from left to right. Those
    // under way must span no more than kMoverWindow indices, or two would share a start.
    for (; nextMover_ < std::ssize(course_->movers) && course_->movers[nextMover_].column <= reach; ++nextMover_) {
        moverStarts_[nextMover_ % kMoverWindow] = frame_;
    }
    while (firstMover_ < nextMover_ && getMoverBox(firstMover_).right < scroll_) ++firstMover_;
    for (int i = firstMover_; i < nextMover_; ++i) {
        if (getBody().touches(getMoverBox(i))) fate_ = Fate::Failed;
    }
}

void Runner::moveBullets() {
    for (Shot& bullet : bullets_) {
        const float way = tuning().TANK_ITEM_2_BULLET_SPEED * toSeconds(frame_ - bullet.frame);
        // A negative way is a shot still waiting for its frame.
        if (way < 0 || way >= tuning().TANK_ITEM_2_BULLET_DISTANCE) continue;
        if (bullet.frame == frame_) bullet.y = static_cast<std::int16_t>(y_ + hero::kTankBulletOffset.y);
        if (bulletHits(Box::around({getX() + way, static_cast<float>(bullet.y)}, course_->bulletSize.centre())))
            bullet = {};
    }
}

// Tells whether the bullet is spent. It takes one target at most: a standing bomb first, then a
// mover, then terrain.
bool Runner::bulletHits(const Box& bullet) {
    const int bombPoints = hero::findCandy(OBJECT_CANDY_10)->points;
    const int column = static_cast<int>(bullet.right / kTileSize);
    for (int i = course_->getFirstThing(column - 2); i < course_->getFirstThing(column + 1); ++i) {
        const Course::Thing& thing = course_->things[i];
        if (!isBomb(thing.id) || used_[i % kThingWindow] || !bullet.coversLeftEdgeOf(thing.box)) continue;
        // The mark also makes touchThings pass over the bomb, so the hero can run through where it
        // was.
        used_.set(i % kThingWindow);
        score_ += bombPoints;
        return true;
    }
    for (int i = firstMover_; i < nextMover_; ++i) {
        if (!bullet.coversLeftEdgeOf(getMoverBox(i))) continue;
        moverStarts_[i % kMoverWindow] = kLongAgo;
        score_ += bombPoints;
        return true;
    }
    // Terrain is tested only while the bullet is entering a column. Reaching from 11.9 to 12.3
    // columns, it is tested against column 12; from 12.1 on, it lies wholly inside and is let
    // through.
    if (bullet.left > static_cast<float>(column) * kTileSize) return false;
    return isSolid(column, static_cast<int>(bullet.bottom / kTileSize)) ||
           isSolid(column, static_cast<int>(bullet.top / kTileSize));
}

void Runner::checkEggs() {
    for (const Shot& egg : eggs_) {
        if (egg.frame == kLongAgo) continue;
        const Tuning& tune = tuning();
        const float perch = kDesignSize.width + tune.OBSTACLE_BOMB_EGG_FIXED_X;
        const float start = kDesignSize.width + hero::kEggStartBeyondEdge;
        // The egg needs this long to slide in from beyond the right edge to its perch, and its
        // first shot leaves on arrival.
        const int arrival = egg.frame + toFrames((start - perch) / tune.eggMoveVelocity);
        Box target = getBox();
        target.right = getBody().right;
        for (int shot = 0; shot < hero::kEggShots; ++shot) {
            // With an arrival at frame 100 and 20 frames a shot, the second shot leaves at 120.
            // Until then its count is negative and its box is ignored.
            const int flown = frame_ - arrival - shot * course_->eggShotFrames;
            const Vec2 place{scroll_ + perch - tune.eggShootVelocity * toSeconds(flown), static_cast<float>(egg.y)};
            const Box bullet = Box::around(place + hero::kEggMuzzleOffset, hero::kEggBulletBox.centre());
            if (flown >= 0 && target.touches(bullet)) fate_ = Fate::Failed;
        }
    }
}

}  // namespace tools
