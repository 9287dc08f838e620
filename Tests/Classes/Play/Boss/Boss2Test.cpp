/*
 * Runs the second boss fight in a driven game and checks it by hearts, boss HP, sprite counts and
 * achievements. The fixture lays a small piece of map for the hero to run into, waits until the
 * boss is fighting, and then narrows him to one kind of shot through the tuning. Tests either let
 * the hero run over what lies on the map or call the layer directly to charge and break the
 * shield. HP is the boss's energy here: his attacks use it up and batteries give it back.
 */
#include "Classes/Play/Boss/BossTest.h"
#include "DataModule/Achievements/AchievementId.h"
#include "Play/Boss/Boss2/Boss2Layer.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"

namespace nubbo {
namespace {

using enum Boss2Layer::Tag;

class Boss2 : public BossTest {
protected:
    /// `rows` come after the entry and the first attack's interval, and then the floor is bare for a long while.
    void enterOn(const std::string& rows = "") {
        // The piece begins with 24 bare columns, so the character at index n after the bar of a
        // row stands in column 24 + n. The row of 40 hashes is the floor beneath `rows`.
        enterOnPiece(2, "run 24\n" + (rows.empty() ? "" : rows + "\n|" + std::string(40, '#') + "\n") + "run 600");
        game_->until("the fight", [] { return boss().getBossState() == BOSS_STATE_FIGHTING; });
    }
    static Boss2Layer& fight() { return static_cast<Boss2Layer&>(boss()); }
    // The comparison gives 1 or 0: either each shot is a bullet or none is.
    static void useOnly(Boss2Layer::Tag shot) { tune().BOSS_2_BULLET_FREQ = shot == kBullet; }
    static void chargeShield() {
        for (int i = 0; i < tune().BOSS_2_BATTERY_NUMBER_TO_OVERCHARGE; ++i) fight().increaseCharge();
    }
    // An attack is paid for in HP as it begins, so the first drop below the HP held at the call
    // marks the wind-up. A refill in between would delay that moment.
    void untilWindUp() {
        game_->until("an attack", [hp = boss().getHP()] { return boss().getHP() < hp; });
    }
};

TEST_F(Boss2, BulletsHurtAStandingHeroAndRocketsOneThatJumps) {
    struct Case {
        Boss2Layer::Tag shot;
        /// Seconds into the wind-up; 0 for no jump.
        double jumpAt;
        int heartsLost;
    };
    for (const auto& [shot, jumpAt, heartsLost] : {Case{kBullet, 0, 1}, Case{kBullet, 0.65, 0}, Case{kBullet, 0.85, 0},
                                                   Case{kRocket, 0, 0}, Case{kRocket, 0.65, 1}}) {
        SCOPED_TRACE(testing::Message() << "shot " << shot << ", jump at " << jumpAt);
        enterOn();
        useOnly(shot);
        // Hearts are read anew in each case, after the fight has been entered again, so one case's
        // loss cannot count in the next.
        const int hearts = hero().getHP();
        untilWindUp();
        game_->wait(jumpAt);
        if (jumpAt > 0) hold(kLeft, 20);
        game_->wait(1.4);
        EXPECT_EQ(hearts - hero().getHP(), heartsLost);
    }
}

TEST_F(Boss2, ARocketsTrailGoesWithIt) {
    enterOn();
    useOnly(kRocket);
    game_->until("a rocket", [] { return countSprites(kRocket) == 1; });
    EXPECT_EQ(countSprites(kParticleSystemTag), 1);
    game_->until("its end", [] { return countSprites(kRocket) == 0; });
    game_->step();
    EXPECT_EQ(countSprites(kParticleSystemTag), 0);
}

TEST_F(Boss2, BatteriesThatTheHeroLeavesRefillTheHunterUpToHisMost) {
    // Three empty rows lift the batteries four rows above the floor, over the running hero's head.
    enterOn("|..........b.b.b\n|\n|\n|");
    useOnly(kRocket);
    untilWindUp();
    game_->until(
        "a refill", [] { return boss().getHP() == tune().BOSS_2_MAX_HP; }, 3);
    // The refill may still be going on when the maximum is reached, so another 60 frames are
    // watched for HP rising above it.
    for (int frame = 0; frame < 60; ++frame) {
        game_->step();
        ASSERT_LE(boss().getHP(), tune().BOSS_2_MAX_HP);
    }
}

TEST_F(Boss2, FiveBatteriesShieldTheHeroFromOneBombOrZapper) {
    // Six batteries lie in columns 24 to 34, the first hazard in column 40 and the second in 48.
    // The stops at 38, 46 and 50 therefore see the shield whole, then spent without a lost heart,
    // then a heart lost.
    for (const char* rows : {"|b.b.b.b.b.b.....x.......x", "|................y\n|b.b.b.b.b.b.....y.......x"}) {
        enterOn(rows);
        useOnly(kRocket);
        const int hearts = hero().getHP();
        runTo(38);
        EXPECT_EQ(countSprites(kShield), 1);
        runTo(46);
        EXPECT_EQ(countSprites(kShield), 0);
        EXPECT_EQ(hero().getHP(), hearts);
        runTo(50);
        EXPECT_EQ(hero().getHP(), hearts - 1);
    }
}

TEST_F(Boss2, AZapperKillsAnUnshieldedHeroWhoIsRepairedPastItWithItsCharge) {
    // Four batteries come before the zapper in column 36 and one after it, in column 42. That one
    // completes the shield only if the charge of the first four has outlived the death.
    enterOn("|............y\n|b.b.b.b.....y.....b");
    useOnly(kRocket);
    untilStopped();
    EXPECT_NEAR((hero().getCurrentMapX() + hero().getRunningX()) / kTileSize, 36.3, 0.2);
    repair();
    runTo(44);
    EXPECT_EQ(countSprites(kShield), 1);
}

TEST_F(Boss2, WhatTheHeroHasTakenDoesNotComeBackWithARepair) {
    enterOn("|............b.b.R");
    useOnly(kRocket);
    game_->until("the ruby", [] { return hero().getRubyCount() == 1; });
    die();
    const int hp = boss().getHP();
    // At full HP a battery that came back would change nothing, and the check after the repair
    // would prove nothing.
    ASSERT_LT(hp, tune().BOSS_2_MAX_HP);
    repair();
    game_->wait(1);
    EXPECT_EQ(boss().getHP(), hp);
    EXPECT_EQ(hero().getRubyCount(), 1);
}

TEST_F(Boss2, ABreakingShieldDoesNotReviveADeadHeroAndAWholeOneOutlastsARepair) {
    enterOn();
    chargeShield();
    fight().hitWithBomb();
    // Twenty frames on, the death falls while the shield is still breaking.
    game_->step(20);
    die();
    EXPECT_EQ(hero().getLifeState(), LIFE_DEAD);
    repair();

    chargeShield();
    die();
    repair();
    game_->step();
    EXPECT_THAT(game_->frames(), testing::Contains(testing::StartsWith("Boss_Hunter_overcharge_0")));
}

TEST_F(Boss2, AQuickWinWithTheShieldWholeEarnsBothAchievements) {
    enterFight(2);
    ASSERT_TRUE(tools::playFight(*game_, *tools::makeBossPlayer(2)).isWon());
    EXPECT_TRUE(hasEarned(ACHIEVE_BOSS2_QUICK));
    EXPECT_TRUE(hasEarned(ACHIEVE_BOSS2_SHIELD_UNBROKEN));
}

TEST_F(Boss2, ASlowWinAfterABrokenShieldEarnsNeitherThoughTheShieldIsRebuilt) {
    enterOn();
    useOnly(kRocket);
    // Rockets spare a hero who stands still, so the idle player wins once the boss has spent all
    // his energy. At half the cost per rocket that takes about twice as many.
    tune().BOSS_2_ROCKET_HP /= 2;
    tune().BOSS_2_ATTACK_INTERVAL_1 = tune().BOSS_2_ATTACK_INTERVAL_2 = tune().BOSS_2_ATTACK_INTERVAL_3;
    chargeShield();
    fight().hitWithBomb();
    chargeShield();
    tools::BossPlayer idle;
    ASSERT_TRUE(tools::playFight(*game_, idle).isWon());
    EXPECT_FALSE(hasEarned(ACHIEVE_BOSS2_QUICK));
    EXPECT_FALSE(hasEarned(ACHIEVE_BOSS2_SHIELD_UNBROKEN));
}

TEST_F(Boss2, TheThirtiethDeathIsRewarded) {
    enterFight(2);
    expectAwardAtDeath(30, ACHIEVE_BOSS2_DEATHS_30);
}

}  // namespace
}  // namespace nubbo
