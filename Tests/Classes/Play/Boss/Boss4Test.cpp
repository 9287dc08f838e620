/*
 * Tests the fourth boss, where a belt brings weights, bombs or items to a hero who stands in
 * place, while the boss adds rockets or a laser. The hero's weapon is a switch overhead: a double
 * jump presses it, a magnet runs out, and a weight that it catches costs the boss one HP. The
 * fixture makes the waves uniform through the tuning, so a test knows what comes next and can act
 * when a thing reaches a given x or an animation shows a given frame. Belt and magnet are slowed
 * where a test needs something to happen during their run.
 */
#include <algorithm>

#include "Classes/Play/Boss/BossTest.h"
#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Items/ItemCodes.h"
#include "Play/Boss/Boss4/Boss4Layer.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

using testing::Contains;
using enum Boss4Layer::Tag;

class Boss4 : public BossTest {
protected:
    enum Kind { kWeights, kBombs, kItems };
    enum Attack { kRockets, kLaser, kNoAttack };

    /// Every wave is two things of that kind, and then that attack.
    void enterWaves(Kind kind, Attack attack) {
        enterFight(4);
        tune().BOSS_4_OBJECT_NUMBER_2_FREQ = 1;
        // Weights and bombs are both at 0 for kItems, which leaves items. In the same way
        // kNoAttack turns off both rockets and laser.
        tune().BOSS_4_WEIGHT_FREQ = kind == kWeights;
        tune().BOSS_4_BOMB_FREQ = kind == kBombs;
        tune().BOSS_4_ROCKET_FREQ = attack == kRockets;
        tune().BOSS_4_LASER_FREQ = attack == kLaser;
    }

    // The writes go to the very object that tuning() returns, so later reads through tuning() see
    // them.
    static Tuning& tune() { return const_cast<Tuning&>(tuning()); }
    static Boss4Layer& fight() { return static_cast<Boss4Layer&>(boss()); }
    // Null while no child has the tag. With several of them it gives one, not all.
    static Node* find(Boss4Layer::Tag tag) { return fight().getChildByTag(tag); }
    static int fullHP() { return static_cast<int>(tuning().BOSS_4_MAX_HP); }

    // Things travel to the left, so this ends on the first frame at or beyond `x`, and a thing
    // that has not appeared yet simply keeps it waiting.
    void untilAt(Boss4Layer::Tag tag, float x) {
        game_->until("it to come", [=] { return find(tag) && find(tag)->getX() <= x; });
    }
    // Also true of a magnet that has never left, so the switch must be on before the call.
    void untilMagnetIsHome() {
        game_->until("the magnet", [] { return !fight().getIsMagnetOn(); });
    }
    void untilLanded() {
        // Without these two frames a jump that has not yet left the ground would be taken for a
        // landing.
        game_->step(2);
        game_->until("the landing", [] { return hero().getJumpingState() == JUMPING_GROUND; });
    }
    void doubleJump() {
        hold(kLeft, 17);
        // The frame without the key ends the first press, so that the next one counts as a second
        // jump and not as a longer first one.
        game_->step();
        hold(kLeft, 2);
    }
};

TEST_F(Boss4, OnlyADoubleJumpReachesTheSwitchAndAnEmptyMagnetDoesNoHarm) {
    enterWaves(kItems, kNoAttack);
    untilLanded();
    // The result is dropped on purpose: the list starts afresh, and the count of machine sounds
    // below covers only what follows.
    game_->sounds();
    // A single jump, even with the key held for 30 frames, stays below the switch.
    hold(kLeft, 30);
    untilLanded();
    EXPECT_FALSE(fight().getIsMagnetOn());

    // The second jump meets a switch that is still pressed.
    tune().BOSS_4_MAGNET_ON_VELOCITY = 100;
    for (int jump = 0; jump < 2; ++jump) {
        doubleJump();
        untilLanded();
        EXPECT_TRUE(fight().getIsMagnetOn());
        EXPECT_THAT(game_->frames(), Contains("Boss_Metal_button_on.png"));
    }
    // Two presses and one start: jumping against a switch that is already down does not set the
    // magnet off again.
    EXPECT_EQ(std::ranges::count(game_->sounds(), "attack_machine"), 1);

    untilMagnetIsHome();
    EXPECT_THAT(game_->frames(), Contains("Boss_Metal_button_off.png"));
    EXPECT_EQ(fight().getHP(), fullHP());
}

TEST_F(Boss4, TheMagnetTakesOnlyAWeightWithinItsReach) {
    // The reach is a little less than 128 to either side: a weight 127 away is caught and one at
    // exactly 128 is left.
    for (const auto& [distance, damage] : {std::pair{-128.f, 0}, {-127.f, 1}, {127.f, 1}, {128.f, 0}}) {
        SCOPED_TRACE(distance);
        enterWaves(kWeights, kNoAttack);
        untilAt(kWeight, 900);
        find(kWeight)->setX(tuning().BOSS_4_MAGNET_FIXED_POINT_X + distance);
        fight().turnOnMagnet();
        untilMagnetIsHome();
        EXPECT_EQ(fight().getHP(), fullHP() - damage);
        EXPECT_EQ(hero().getHP(), 3) << "weights are harmless";
    }
}

TEST_F(Boss4, AWeightMissesTheCrouchingBossAndIsDroppedAtHome) {
    enterWaves(kWeights, kLaser);
    // The weight is let through to 260 so that the magnet carries it while the laser has the boss
    // crouching.
    untilAt(kWeight, 260);
    fight().turnOnMagnet();
    game_->untilFrame("Boss_Metal_magnet_weight_15.png");
    EXPECT_TRUE(fight().isCrouching());
    untilMagnetIsHome();
    EXPECT_THAT(game_->frames(), Contains("Boss_Metal_magnet_weight_19.png"));
    game_->wait(1);
    EXPECT_THAT(game_->frames(), testing::Not(Contains("Boss_Metal_magnet_weight_19.png")));
    EXPECT_EQ(fight().getHP(), fullHP());
}

TEST_F(Boss4, EachHazardHurtsOneOfStandingAndJumping) {
    struct Case {
        Kind kind;
        Attack attack;
        /// The hero jumps, or does not, that long after the hazard has come to `x`.
        Boss4Layer::Tag hazard;
        float x;
        float secondsLater;
        bool jumpingIsSafe;
    };
    // Rockets and laser are tried among weights, which do no harm, so a lost heart can only come
    // from the attack.
    for (const Case& test :
         {Case{kBombs, kNoAttack, kBomb, 360, 0, true}, Case{kWeights, kRockets, kRocket, 300, 0, false},
          Case{kWeights, kLaser, kIdleBeam, 960, 0.7f, true}}) {
        for (const bool jumps : {false, true}) {
            SCOPED_TRACE(testing::Message() << "tag " << test.hazard << (jumps ? ", jumping" : ", standing"));
            enterWaves(test.kind, test.attack);
            untilAt(test.hazard, test.x);
            game_->wait(test.secondsLater);
            if (jumps) hold(kLeft, 20);
            game_->wait(1);
            // Three hearts are left when the hero did the safe thing. A jump over the bomb gives
            // true == true and 3; a jump into the rocket gives true == false and 2.
            EXPECT_EQ(hero().getHP(), jumps == test.jumpingIsSafe ? 3 : 2);
        }
    }
}

TEST_F(Boss4, TheBeamIsHarmlessUntilItIsLiveAndThenSparesOnlyItems) {
    for (const auto& [kind, tag] : {std::pair{kWeights, kWeight}, {kBombs, kBomb}, {kItems, kStar}}) {
        SCOPED_TRACE(tag);
        enterWaves(kind, kLaser);
        tune().BOSS_4_ITEM_STAR_FREQ = 1;
        // The slow belt keeps the things in the beam's way from the harmless frame to the live
        // one, so that one sprite is checked in both.
        tune().BOSS_4_BELT_RUNNING_VELOCITY = 100;
        game_->untilFrame("Boss_Metal_laser_18.png");
        EXPECT_NE(find(tag), nullptr);
        EXPECT_EQ(hero().getHP(), 3);
        game_->untilFrame("Boss_Metal_laser_20.png");
        EXPECT_EQ(find(tag) != nullptr, kind == kItems);
        EXPECT_EQ(hero().getHP(), 2);
    }
}

TEST_F(Boss4, AfterThreeRubiesTheirDrawsGiveMiddleCandy) {
    enterWaves(kItems, kNoAttack);
    tune().BOSS_4_ITEM_STAR_FREQ = 1;
    // With stars as the only item, the first three are rubies, and the first score comes from the
    // fourth. Ten points are a single candy.
    game_->until("candy", [] { return hero().getScore() > 0; });
    EXPECT_EQ(hero().getRubyCount(), 3);
    EXPECT_EQ(hero().getScore(), 10);
}

TEST_F(Boss4, HasteQuickensTheBeltAndTheMagnetItemDrawsCandyButNotRubies) {
    enterWaves(kItems, kNoAttack);
    tune().BOSS_4_ITEM_STAR_FREQ = 1;
    hero().setCashItemState(ITEM_HASTE, true);
    hero().setCashItemState(ITEM_MAGNET, true);
    untilAt(kStar, 900);
    const float x = find(kStar)->getX();
    game_->step(30);
    // Thirty frames are half a second, hence half of the joint speed. A ruby drawn by the magnet
    // item would have come further than that.
    EXPECT_NEAR(x - find(kStar)->getX(), (tuning().BOSS_4_BELT_RUNNING_VELOCITY + tuning().HASTE_ITEM_VELOCITY_ADD) / 2,
                1);

    tune().BOSS_4_ITEM_STAR_FREQ = 0;
    tune().BOSS_4_ITEM_LAR_CANDY_FREQ = 1;
    untilAt(kLargeCandy, 960);
    // In a quarter of a second the belt alone could not bring candy from 960 to the hero, so the
    // points show that it was drawn.
    game_->step(15);
    EXPECT_EQ(hero().getScore(), 100);
}

TEST_F(Boss4, ARepairGoesOnWithTheMagnetsRunAndARestartReleasesTheSwitch) {
    enterWaves(kWeights, kNoAttack);
    // The magnet must still be on its way when the hero lands, dies and is repaired. Full HP right
    // after the repair and one less at its return show that the same run went on.
    tune().BOSS_4_MAGNET_ON_VELOCITY = 50;
    untilAt(kWeight, 560);
    doubleJump();
    untilLanded();
    die();
    repair();
    EXPECT_EQ(fight().getHP(), fullHP());
    untilMagnetIsHome();
    EXPECT_EQ(fight().getHP(), fullHP() - 1);

    doubleJump();
    untilLanded();
    pause();
    choose("Restart.png");
    untilPlaying();
    EXPECT_THAT(game_->frames(), Contains("Boss_Metal_button_off.png"));
    untilLanded();
    // A released picture is not enough: the switch has to work again as well.
    doubleJump();
    untilLanded();
    EXPECT_TRUE(fight().getIsMagnetOn());
}

TEST_F(Boss4, DefeatCallsOffTheSalvo) {
    enterWaves(kWeights, kRockets);
    // The boss is beaten with the rockets ready but not yet launched, so a launch that was already
    // due would still be heard.
    game_->untilFrame("Boss_Metal_body_bottom_rocket_head_06.png");
    fight().clearPlaying();
    game_->sounds();
    untilStopped();
    EXPECT_THAT(game_->sounds(), testing::Not(Contains("attack_missile")));
}

TEST_F(Boss4, TheQuickWinIsAwardedUpTo120Seconds) {
    // The slow win comes first, so an award kept from the quick one could not be mistaken for it.
    for (const int seconds : {121, 120}) {
        enterWaves(kWeights, kNoAttack);
        // The explosions take a second and a half.
        game_->until(
            "the time", [seconds] { return scene().getElapsedSeconds() == seconds - 1; }, 130);
        // For 120, the blow falls as the clock turns to 119; a second and a half of explosions
        // ends the fight at about 120.5, which counts as 120.
        fight().clearPlaying();
        untilStopped();
        ASSERT_EQ(scene().getElapsedSeconds(), seconds);
        EXPECT_EQ(hasEarned(ACHIEVE_BOSS4_QUICK), seconds == 120);
    }
}

TEST_F(Boss4, TheThirtiethDeathAndTheFifthMinuteAreAwarded) {
    enterWaves(kWeights, kNoAttack);
    // Twenty-nine deaths are counted in without being played, and die() below is the thirtieth. It
    // comes as the clock reaches 300 seconds, so one death completes both conditions.
    for (int deaths = 1; deaths < 30; ++deaths) scene().increaseDeathCount();
    game_->until(
        "the time", [] { return scene().getElapsedSeconds() == 299; }, 310);
    EXPECT_FALSE(hasEarned(ACHIEVE_BOSS4_DEATHS_30));
    EXPECT_FALSE(hasEarned(ACHIEVE_BOSS4_LONG));
    game_->wait(1);
    die();
    EXPECT_TRUE(hasEarned(ACHIEVE_BOSS4_DEATHS_30));
    EXPECT_TRUE(hasEarned(ACHIEVE_BOSS4_LONG));
}

}  // namespace
}  // namespace nubbo
