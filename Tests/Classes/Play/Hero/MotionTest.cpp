/*
 * Measures how the hero moves on small stages drawn as characters: jump heights, walls, floors,
 * speed-ups, flight and the rocket. Heights are read in tiles from the hero's body, and pace as
 * its velocity, which is 450 when nothing changes it. `peak` and `land` step the game until the
 * jumping state changes, so a test presses first and then waits for the result.
 */
#include "Classes/Play/HeroTest.h"

namespace nubbo {
namespace {

using testing::Contains;

class HeroMotion : public HeroTest {
protected:
    // The bottom of the hero's body, in tiles, when it stands on the floor; `peak` takes it away
    // from the height it reads.
    static constexpr float kGround = 2;
    // Touch lengths in frames: a tap of 3 reaches 2.21 tiles, a hold of 20 reaches 3.25.
    static constexpr int kTap = 3;
    static constexpr int kHold = 20;

    /// In tiles above the ground, when the rise under way has ended.
    float peak() {
        // Lets the touch take effect first. Before that the hero may not be rising yet, and the
        // wait would end at once.
        game_->step();
        game_->until("the peak", [] { return hero().getJumpingState() != JUMPING_RISING; });
        return body().bottom - kGround;
    }
    void land() {
        game_->until("the landing", [] { return hero().getJumpingState() == JUMPING_GROUND; });
    }
};

TEST_F(HeroMotion, ATapAHoldAndADoubleJumpReachTheirHeightsAndAThirdTapDoesNothing) {
    // Heights are in tiles, so they must come out the same in windows of different size and shape.
    for (const Size window : {Size{960, 640}, Size{1920, 1080}}) {
        game_.reset();
        play({"#"}, 1, window);
        land();
        hold(kLeft, kTap);
        EXPECT_NEAR(peak(), 2.21, 0.02);

        land();
        hold(kLeft, kHold);
        EXPECT_NEAR(peak(), 3.25, 0.02);
        // The second jump is short however long it is held.
        press(kLeft);
        // The second jump starts from the peak of the first, so the heights add up to 5.46 tiles.
        EXPECT_NEAR(peak(), 3.25 + 2.21, 0.03);
        game_->up(kLeft);

        hold(kLeft, kTap);
        EXPECT_EQ(hero().getJumpingState(), JUMPING_FALLING);
    }
}

TEST_F(HeroMotion, RunningOffALedgeSpendsNoJump) {
    play({"######                    #"});
    land();
    game_->until("the ledge", [] { return hero().getJumpingState() == JUMPING_FALLING; });
    // Both jumps must still rise. If leaving the ledge had used one up, the second tap would leave
    // the hero falling, as a third tap does in the test above.
    for (int jump = 0; jump < 2; ++jump) {
        hold(kLeft, kTap);
        EXPECT_EQ(hero().getJumpingState(), JUMPING_RISING);
        peak();
    }
}

// The mouse runs on its own, so it still comes at a hero who has paused in front of a wall.
TEST_F(HeroMotion, AWallStopsTheWorldUntilItIsClearedAndAPauseThereStopsNothingMore) {
    play({"             #", "             #       m", "#"}, 2);
    game_->until("the wall", [] { return hero().getRunningState() == RUNNING_BLOCKED; });
    // The world must stand at this very place through the pause and until the mouse has hit.
    const float scroll = hero().getCurrentMapX();
    pause();
    resume();
    game_->until(
        "the mouse", [] { return hero().getHP() < 3; }, 6);
    EXPECT_EQ(hero().getCurrentMapX(), scroll);

    game_->step(60);
    // The wall is two tiles high, and a held jump peaks at 3.25.
    hold(kLeft, kHold);
    land();
    EXPECT_GT(hero().getCurrentMapX(), scroll);
    EXPECT_EQ(hero().getRunningState(), RUNNING_RUN);
}

TEST_F(HeroMotion, FloorsChangeThePaceJamHoldsTheHeroDownAndASpringThrowsItHigher) {
    // Columns 6 to 11 are jam, 16 to 23 the fast floor and 32 to 35 the spring, so 10, 22 and 33
    // each lie on one of them.
    play({"######~~~~~~####>>>>>>>>########^^^^#"});
    runTo(10);
    EXPECT_EQ(hero().getCharacterVelocity(), 450 - 180);
    hold(kLeft, kTap);
    EXPECT_EQ(hero().getJumpingState(), JUMPING_GROUND);

    runTo(22);
    EXPECT_EQ(hero().getCharacterVelocity(), 450 + 200);

    runTo(33);
    hold(kLeft, kTap);
    // The same tap reaches 2.21 tiles from plain ground.
    EXPECT_NEAR(peak(), 5.25, 0.02);
}

TEST_F(HeroMotion, SpeedUpsAddUpAndWearOff) {
    play({"      + +", "#"});
    runTo(10);
    EXPECT_GT(hero().getCharacterVelocity(), 450);
    // The pace alone would be higher after one pickup too; this sound tells that the second one
    // counted as a further step.
    EXPECT_THAT(game_->sounds(), Contains("eat_speed2"));
    game_->until(
        "the old pace", [] { return hero().getCharacterVelocity() == 450; }, 12);
}

TEST_F(HeroMotion, TheFifthChapterFliesWhileHeldAndAPauseOrACancelledTouchLetsGo) {
    play({"#"}, 5);
    land();
    press(kLeft);
    game_->wait(1);
    EXPECT_EQ(hero().getJumpingState(), JUMPING_FLYING);
    EXPECT_GT(body().bottom, 7);

    // The thumb is lifted during the pause, and the hero must glide after it, not fly on.
    pause();
    game_->up(kLeft);
    resume();
    EXPECT_EQ(hero().getJumpingState(), JUMPING_GLIDING);

    press(kLeft);
    game_->step();
    EXPECT_EQ(hero().getJumpingState(), JUMPING_FLYING);
    // Here no release is sent at all: going to the background has to end the touch by itself.
    game_->background();
    game_->foreground();
    resume();
    EXPECT_EQ(hero().getJumpingState(), JUMPING_GLIDING);
    land();
}

TEST_F(HeroMotion, TheRocketFliesLevelWhileHeldAndNotFromTheGround) {
    play({"     K", "#"});
    runTo(10);
    hold(kRight, kTap);
    EXPECT_EQ(hero().getCharacterVelocity(), 450);

    hold(kLeft, kTap);
    const float height = peak();
    press(kRight);
    game_->wait(1);
    // Compared exactly, since in level flight the height must not drift at all.
    EXPECT_EQ(body().bottom - kGround, height);
    EXPECT_EQ(hero().getCharacterVelocity(), 450 + 250);

    // The right thumb is not lifted. The pause ends the boost, and the hero comes down by itself.
    pause();
    resume();
    EXPECT_EQ(hero().getCharacterVelocity(), 450);
    land();
}

}  // namespace
}  // namespace nubbo
