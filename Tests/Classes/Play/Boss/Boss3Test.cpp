/*
 * Tests the third boss, a chase in which each attack is green or white and the hero's vision
 * decides which colour shows. The fixture builds a game around one bare map, leaves the boss a
 * single attack, puts the hero into the vision form and notes his hearts. Tests then wait for an
 * attack or its sprite, answer with a switch or a jump, and compare the hearts with that note. The
 * later ones cover the curse, her departure and the achievements.
 */
#include "Classes/Play/Boss/BossTest.h"
#include "DataModule/Achievements/AchievementId.h"
#include "Play/Boss/Boss3/Boss3Layer.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"

namespace nubbo {
namespace {

using enum Boss3Layer::Tag;
using Attack = Boss3Layer::Attack;

class Boss3 : public BossTest {
protected:
    /// On a bare floor, with night vision that never runs out. Neko knows one attack, and no curse.
    void enterAgainst(Attack attack, const std::string& floor = "run 200\nfinish") {
        // A new game replaces the old one, so a test can call this in a loop and start each pass
        // with nothing carried over.
        game_.emplace(tools::DriveOptions{.maps = {{"Chapter3/13", "tag boss\ngrade 1\n" + floor}}});
        enterFight(3);
        tune().VISION_ITEM_1_DURATION = 999;
        // For a smash both comparisons are false, and with ball and wall at 0 the smash is what
        // remains.
        tune().BOSS_3_BALL_FREQ = attack == Attack::Ball;
        tune().BOSS_3_WALL_FREQ = attack == Attack::Wall;
        tune().BOSS_3_BALL_TWICE_FREQ = tune().BOSS_3_DEBUF_FREQ = 0;
        becomeForm(ITEM_STATE_VISION);
        // Read after the change of form, as the count from which heartsLost() measures.
        fullHearts_ = hero().getHP();
    }
    static Boss3Layer& neko() { return static_cast<Boss3Layer&>(boss()); }
    int heartsLost() const { return fullHearts_ - hero().getHP(); }

    void switchVision() { hold(kRight, 1); }
    void untilAttack() {
        game_->until("an attack", [] { return neko().getAttack().has_value(); });
    }
    // The reference is to a child of the boss and is good only while that sprite lives.
    Node& untilThereIs(Boss3Layer::Tag tag) {
        game_->until("her magic", [tag] { return countSprites(tag) > 0; });
        return *boss().getChildByTag(tag);
    }
    // The sprite is read on each frame, so `x` must be a place that it passes before it is
    // removed.
    void untilPast(const Node& thing, float x) {
        game_->until("its passing", [&] { return thing.getX() < x; });
    }
    // The chance goes back to 0 once the curse has taken hold, so that no second one follows and
    // the time it lasts can be measured.
    void curse() {
        tune().BOSS_3_DEBUF_FREQ = 1;
        game_->until("the curse", [] { return neko().isDebuffOn(); });
        tune().BOSS_3_DEBUF_FREQ = 0;
    }
    // This is a real try: when it succeeds, the hero is left in the air.
    bool canJump() {
        hold(kLeft, 3);
        return hero().getJumpingState() != JUMPING_GROUND;
    }

    int fullHearts_ = 0;
};

TEST_F(Boss3, EachAttackComesInTheColourThatShowsAndHurtsUnlessItIsSwitchedAway) {
    // Only the green tags are listed. Adding `white` to one gives the white tag, which relies on
    // each white tag coming directly after its green one in the enum.
    const std::pair<Attack, Boss3Layer::Tag> attacks[] = {
        {Attack::Ball, kGreenBall}, {Attack::Wall, kGreenWall}, {Attack::Smash, kGreenSmash}};
    for (const auto& [attack, green] : attacks) {
        for (const bool white : {false, true}) {
            for (const bool switches : {false, true}) {
                SCOPED_TRACE(testing::Message() << "tag " << green + white << ", switches " << switches);
                enterAgainst(attack);
                if (white) switchVision();
                untilAttack();
                // A smash's colour is settled when she vanishes, and the others' when they come out.
                if (attack != Attack::Smash) untilThereIs(static_cast<Boss3Layer::Tag>(green + white));
                if (switches) switchVision();
                game_->wait(attack == Attack::Smash ? 2.2 : 1.7);
                EXPECT_EQ(heartsLost(), switches ? 0 : 1);
                EXPECT_EQ(neko().isNubboHitByNeko(), !switches);
            }
        }
    }
}

TEST_F(Boss3, OnlyOneOfTwoWallsShowsAndThereIsTimeToSwitchBetweenThem) {
    enterAgainst(Attack::Wall);
    // Both walls are waited for before either is looked at, since the visibility check needs the
    // two on screen together.
    const Node& second = untilThereIs(kWhiteWall);
    const Node& first = untilThereIs(kGreenWall);
    EXPECT_TRUE(first.isVisible() && !second.isVisible());
    // A wall hurts only in the colour that shows. This switch hides the green wall before it
    // arrives, and the one after it has passed hides the white wall in turn.
    switchVision();
    EXPECT_TRUE(!first.isVisible() && second.isVisible());
    untilPast(first, 50);
    game_->wait(0.4);
    switchVision();
    untilPast(second, 0);
    EXPECT_EQ(heartsLost(), 0);
}

TEST_F(Boss3, ABallCanBeJumpedAndASecondKeepsTheColourOfTheFirst) {
    enterAgainst(Attack::Ball);
    untilPast(untilThereIs(kGreenBall), 360);
    jump();
    EXPECT_EQ(heartsLost(), 0);

    tune().BOSS_3_BALL_TWICE_FREQ = 1;
    untilThereIs(kGreenBall);
    // With the vision switched between the two balls, a second one that took its colour afresh
    // would be white.
    switchVision();
    game_->wait(1);
    EXPECT_EQ(countSprites(kGreenBall), 2);
    EXPECT_EQ(countSprites(kWhiteBall), 0);
}

TEST_F(Boss3, ASmashMissesAHeroWhoWasFoundInTheAir) {
    enterAgainst(Attack::Smash);
    untilAttack();
    game_->wait(0.9);
    jump();
    game_->wait(0.8);
    EXPECT_EQ(heartsLost(), 0);
}

TEST_F(Boss3, TheCurseForbidsJumpingUntilItEndsOrTheHeroIsRepaired) {
    for (const bool dies : {false, true}) {
        enterAgainst(Attack::Ball);
        // Balls keep coming during the waits, and an invincible hero is not stopped by them.
        hero().makeNubboInvincibleState(true);
        curse();
        game_->wait(1);
        EXPECT_EQ(countSprites(kDebuffMark), 3);
        EXPECT_FALSE(canJump());
        if (dies) {
            die();
            repair();
        }
        // One second of the curse has passed already, so the rest of its duration is waited out.
        // After a repair 0.3 seconds must be enough, which shows that the repair lifted it and not
        // the time.
        game_->wait(dies ? 0.3 : tune().BOSS_3_DEBUF_DURATION - 1);
        EXPECT_EQ(countSprites(kDebuffMark) + countSprites(kDebuffSparkle), 0);
        EXPECT_TRUE(canJump());
    }
}

TEST_F(Boss3, CaughtByTheEndInTheMiddleOfAnAttackSheStillLeavesAndHerCurseWearsOff) {
    enterAgainst(Attack::Smash);
    untilAttack();
    curse();
    // Waiting for the curse takes time; if the smash had ended meanwhile, clearBoss() would not
    // catch her in the middle of it.
    ASSERT_TRUE(neko().getAttack());
    scene().clearBoss();
    game_->until(
        "her departure", [] { return countSprites(kParticleSystemTag) > 0; }, 4);
    game_->wait(2);
    EXPECT_EQ(boss().getBossState(), BOSS_STATE_ENDED);
    EXPECT_FALSE(boss().getBossSprite()->isVisible());
    EXPECT_TRUE(canJump());
    // Her departure does not end the stage: the hero runs on towards the goal.
    EXPECT_EQ(scene().getPlayState(), PLAY_STATE_PLAYING);
}

TEST_F(Boss3, SheGivesUpFortyFiveColumnsBeforeTheMapEnds) {
    enterAgainst(Attack::Ball, "run 70");
    // That is column 9: 70 columns of map, less 16 for the end of the scrolling, less 45.
    game_->until("her giving up", [] { return boss().isOver(); });
    // The scrolling ends a screen and a column before the map does.
    EXPECT_EQ(hero().getCurrentNubboPositionInMap(), 70 - 16 - 45);
}

TEST_F(Boss3, OnlyARunThatSheNeverHitIsRewarded) {
    // Both runs reach the goal and get the clear popup, so being hit is the one difference that
    // can decide the award. The flag is also the expected result.
    for (const bool invincible : {false, true}) {
        enterAgainst(Attack::Ball, "run 60\nfinish");
        hero().makeNubboInvincibleState(invincible);
        untilStopped();
        EXPECT_TRUE(scene().getChildByTag(TAG_CLEAR_LAYER));
        EXPECT_EQ(hasEarned(ACHIEVE_BOSS3_UNTOUCHED), invincible);
    }
}

TEST_F(Boss3, TheShippedChaseCanBeRunUntouched) {
    enterFight(3);
    ASSERT_TRUE(tools::playFight(*game_, *tools::makeBossPlayer(3)).isWon());
    EXPECT_TRUE(hasEarned(ACHIEVE_BOSS3_UNTOUCHED));
}

TEST_F(Boss3, TheThirtiethDeathIsRewarded) {
    enterFight(3);
    expectAwardAtDeath(30, ACHIEVE_BOSS3_DEATHS_30);
}

}  // namespace
}  // namespace nubbo
