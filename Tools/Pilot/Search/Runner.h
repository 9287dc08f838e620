// A forecast of the hero, small enough to copy a million times. The real game cannot be copied, so the search runs on
// this, and only what the real game then confirms counts. It knows the first level of each form, and no utility item.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "Pilot/Routes/Route.h"
#include "Pilot/Search/Course.h"
#include "Play/Hero/HeroParts.h"

namespace tools {

class Runner {
public:
    /// Any hit, wall or pit is a failure.
    enum class Fate : std::uint8_t { Running, Failed, Arrived };

    explicit Runner(const Course& course);

    /// Takes effect in the next step.
    void press(RouteTouch::Side side, int frames);
    void step();

    Fate getFate() const { return fate_; }
    float getScroll() const { return scroll_; }
    float getVelocity() const { return velocity_; }
    /// Of the sprite's centre above the map's bottom.
    float getHeight() const { return y_; }
    int getColumn() const { return static_cast<int>(getX() / nubbo::kTileSize); }
    int getScore() const { return score_; }
    int getRubies() const { return rubies_; }
    nubbo::itemState getForm() const { return form_; }
    bool canFly() const { return course_->flight && form_ == nubbo::ITEM_STATE_NORMAL; }
    /// Whether a touch on that side would do anything now.
    bool wouldAnswer(RouteTouch::Side side) const;
    /// Whether holding the jump side would give more than a tap.
    bool holdMatters() const { return canFly() || (jumpCount_ == 0 && floor_ != nubbo::SPECIAL_BLOCK_JUMP_TILE); }
    /// Whether a touch on the jump side would start the same kind of jump for both.
    bool wouldJumpLike(const Runner& other) const;
    // Three measures of likeness, each finer than the one before.
    /// The same for runners that carry the same things.
    std::uint64_t getOutfit() const;
    /// ... and are at about the same height with the same jumps left.
    std::uint64_t getKind() const;
    /// ... and whose futures are much the same.
    std::uint64_t getLikeness() const;

private:
    static constexpr int kThingWindow = 192;
    static constexpr int kMoverWindow = 16;
    static constexpr std::int16_t kLongAgo = -10000;

    struct Shot {
        std::int16_t frame = kLongAgo;
        std::int16_t y = 0;
    };

    float getX() const { return scroll_ + course_->heroX; }

    // RunnerMotion.cpp
    void pressJump();
    void releaseJump();
    void startMove(nubbo::jumpingState state, const nubbo::hero::JumpPhase& phase);
    void advanceMove();
    void stepVertically();
    void startFalling();
    void startFlying();
    void land();
    void standOn(nubbo::specialBlockKind kind);
    void leaveSpring();
    void setPace(bool smooth);
    bool isSolid(int column, int row) const;
    bool isWall(int column, int row);
    bool hitsCeiling();
    bool findsFloor();
    void checkWalls();
    nubbo::Box getBox() const;
    nubbo::Box getBody() const;

    // RunnerContacts.cpp
    void pressAction();
    void releaseAction();
    void touchThings();
    bool touch(int id, const nubbo::Box& box);
    void takeForm(nubbo::itemState form);
    nubbo::Box getMoverBox(int index) const;
    void moveMovers();
    void moveBullets();
    bool bulletHits(const nubbo::Box& bullet);
    void checkEggs();
    void countTimers();

    const Course* course_;
    float scroll_ = 0;
    float y_;
    float velocity_;
    float targetVelocity_;

    /// The rise or fall under way; a fall is a phase that starts at rest.
    nubbo::hero::JumpPhase move_;
    float moveStartY_ = 0;
    float flySpeed_ = 0;
    float flyAccel_ = 0;
    std::int16_t moveFrames_ = 0;
    nubbo::jumpingState state_ = nubbo::JUMPING_TOP;
    nubbo::specialBlockKind floor_ = nubbo::SPECIAL_BLOCK_NONE;
    nubbo::specialBlockKind previousFloor_ = nubbo::SPECIAL_BLOCK_NONE;
    nubbo::itemState form_ = nubbo::ITEM_STATE_NORMAL;
    Fate fate_ = Fate::Running;
    std::int8_t jumpCount_ = 0;
    bool lastPhase_ = false;
    bool cutShort_ = false;
    bool boosting_ = false;
    bool visionOn_ = false;
    bool doorsOpen_ = false;
    /// The world does not scroll in the frame in which something stops the play.
    bool interrupted_ = false;

    // Counted in frames.
    std::int16_t frame_ = 0;
    std::int16_t jumpHeld_ = 0;
    std::int16_t jumpPressedAt_ = 0;
    std::int16_t actionHeld_ = 0;
    std::int16_t formLeft_ = 0;
    std::int16_t burstLeft_ = 0;
    std::int16_t coolingLeft_ = 0;
    std::int16_t speedUpLeft_ = 0;

    std::int16_t speedUps_ = 0;
    std::int16_t rubies_ = 0;
    int score_ = 0;

    /// Only what is near the hero is remembered, by its index modulo the window.
    std::bitset<kThingWindow> used_;
    std::int16_t firstThing_ = 0;
    std::int16_t firstMover_ = 0;
    std::int16_t nextMover_ = 0;
    /// When each mover set off; kLongAgo puts one that was shot out of the way.
    std::array<std::int16_t, kMoverWindow> moverStarts_{};
    std::array<Shot, 2> bullets_;
    std::array<Shot, 3> eggs_;
};

}  // namespace tools
