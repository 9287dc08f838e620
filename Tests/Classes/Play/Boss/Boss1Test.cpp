/*
 * Plays the first boss's fight in a booted game and checks damage, bombs, bullet fans and
 * achievements. The tests overwrite the live tuning to force a certain kind of bomb, shoot it or
 * let it come, and then count sprites on the boss layer and the hearts or hit points lost. For two
 * of the achievements an automatic player from the pilot fights to the end. Tuning has to be
 * changed before the bomb or bullet that it is meant for appears.
 */
#include "Classes/Play/Boss/BossTest.h"
#include "DataModule/Achievements/AchievementId.h"
#include "Pilot/Bosses/Boss1Player.h"
#include "Play/Boss/Boss1/Boss1Layer.h"

namespace nubbo {
namespace {

using enum Boss1Layer::Tag;
using testing::ElementsAre;

class Boss1 : public BossTest {
protected:
    /// On a bare floor, with a tank that never runs out.
    void enterAsTank(int level = 1) {
        enterOnPiece(1, "run 60", level);
        tune().TANK_ITEM_1_DURATION = tune().TANK_ITEM_2_DURATION = tune().TANK_ITEM_3_DURATION = 999;
        becomeForm(ITEM_STATE_TANK);
        game_->until("the fight", [] { return boss().getBossState() == BOSS_STATE_FIGHTING; });
    }
    static int damage() { return tune().BOSS_1_MAX_HP - boss().getHP(); }

    // Black and blue get 1 or 0 from the comparison. For a red bomb both are 0, which leaves red
    // as the kind to be thrown. The values stay in force for later bombs.
    void untilBomb(Boss1Layer::Tag kind) {
        tune().BOSS_1_BOMB_BLACK_FREQ = kind == kBlackBomb;
        tune().BOSS_1_BOMB_BLUE_FREQ = kind == kBlueBomb;
        game_->until("a bomb", [kind] { return countSprites(kind) > 0; });
    }
    void shootBomb(Boss1Layer::Tag kind) {
        untilBomb(kind);
        pressAction();
        game_->until("its explosion", [kind] { return countSprites(kind) == 0; });
    }
    /// In degrees upwards from the right.
    std::vector<long> measureFan(Boss1Layer::Tag bullets) {
        // The bullets are taken to start at one point, that of the first one found, so this must
        // be called right after the explosion. The absolute value turns a leftward angle that
        // comes out as -180 into 180.
        const Vec2 origin = boss().getChildByTag(bullets)->getPosition();
        game_->step(5);
        std::vector<long> angles;
        for (const Ref<Node>& child : boss().getChildren()) {
            const Vec2 way = child->getPosition() - origin;
            if (child->hasTag(bullets)) angles.push_back(std::lround(std::abs(std::atan2(way.y, way.x)) * 180 / M_PI));
        }
        return angles;
    }
};

TEST_F(Boss1, EachTankLevelDoesItsOwnDamageAndTheLaserDoesSoEveryFrame) {
    const auto damageOfOneShot = [this](int level) {
        enterAsTank(level);
        pressAction();
        game_->wait(1);
        return static_cast<float>(damage());
    };
    const float first = damageOfOneShot(1);
    EXPECT_EQ(first, tune().BOSS_1_BULLET_LV_1_DAMAGE);
    const float second = damageOfOneShot(2);
    EXPECT_EQ(second, tune().BOSS_1_BULLET_LV_2_DAMAGE);
    const float laser = damageOfOneShot(3);
    // The laser hits about 34 times during the same wait in which a bullet hits once.
    EXPECT_NEAR(laser / tune().BOSS_1_BULLET_LV_3_DAMAGE, 34, 1);
}

TEST_F(Boss1, ABombThatIsRunIntoHurtsAndDoesNotBurst) {
    enterAsTank();
    for (const auto kind : {kBlueBomb, kRedBomb}) {
        const int hearts = hero().getHP();
        untilBomb(kind);
        game_->until("its explosion", [kind] { return countSprites(kind) == 0; });
        EXPECT_EQ(hero().getHP(), hearts - 1);
        EXPECT_EQ(countSprites(kBlueBullet) + countSprites(kRedBullet) + countSprites(kStar) + hero().getScore(), 0);
    }
}

TEST_F(Boss1, ABlueFanHurtsPinkOnceAndThenSheIsOnHerGuard) {
    enterAsTank();
    tune().BOSS_1_BLUE_BULLET_NUMBER = 13;
    // A throw ends the guard early, so the next one waits until the guard would have ended anyway.
    tune().BOSS_1_BOMB_INTERVAL_1 = tune().BOSS_1_BOMB_INTERVAL_2 = tune().BOSS_1_BOMB_INTERVAL_3 = 5;
    shootBomb(kBlueBomb);
    EXPECT_THAT(measureFan(kBlueBullet), ElementsAre(0, 15, 30, 45, 60, 75, 90));
    game_->wait(1);
    // Seven bullets were measured, 15 degrees apart, yet the total must equal the damage of one:
    // the first hit starts the guard against the rest.
    EXPECT_EQ(damage(), tune().BOSS_1_BOMB_BULLET_DAMAGE);
}

TEST_F(Boss1, ARedFanFliesBackAndHurtsAStandingHero) {
    enterAsTank();
    const int hearts = hero().getHP();
    shootBomb(kRedBomb);
    EXPECT_THAT(measureFan(kRedBullet), ElementsAre(90, 135, 180));
    game_->wait(1);
    EXPECT_EQ(hero().getHP(), hearts - 1);
    EXPECT_EQ(damage(), 0);
}

TEST_F(Boss1, OnlyThreeRedBombsLeaveARuby) {
    enterAsTank();
    // The red fans would otherwise cost hearts while the bombs are being shot.
    hero().makeNubboInvincibleState(true);
    tune().BOSS_1_STAR_FREQ = 1;
    for (const int rubies : {1, 1, 1, 0}) {
        shootBomb(kRedBomb);
        EXPECT_EQ(countSprites(kStar), rubies);
        // Leaves time to collect the ruby, so that the next count starts from none.
        game_->wait(1);
    }
    EXPECT_EQ(hero().getRubyCount(), 3);
}

TEST_F(Boss1, ABulletThatBeatsPinkAfterTheHeroHasFallenWinsOnlyAfterARepair) {
    enterAsTank();
    tune().BOSS_1_BOMB_BULLET_DAMAGE = static_cast<float>(tune().BOSS_1_MAX_HP);
    shootBomb(kBlueBomb);
    game_->step(15);
    die();
    // Without this the missing clear layer below would prove nothing, since the boss might simply
    // not be beaten.
    ASSERT_TRUE(boss().isOver());
    game_->wait(6);
    EXPECT_FALSE(scene().getChildByTag(TAG_CLEAR_LAYER));
    repair();
    untilStopped();
    EXPECT_TRUE(scene().getChildByTag(TAG_CLEAR_LAYER));
}

TEST_F(Boss1, SparingTheBlueBombsIsRewardedButTooSlowForTheQuickWin) {
    enterFight(1);
    tools::Boss1Player player(tools::Boss1Player::BlueBombs::Spare);
    ASSERT_TRUE(tools::playFight(*game_, player).isWon());
    EXPECT_TRUE(hasEarned(ACHIEVE_BOSS1_NO_BLUE_BLAST));
    EXPECT_FALSE(hasEarned(ACHIEVE_BOSS1_QUICK));
}

TEST_F(Boss1, TheLaserWinsWithinAMinuteButSetsBlueBombsOff) {
    // The tank level belongs to the new game's inventory, so it is set after the game has been
    // replaced and before the fight starts.
    game_.emplace().prepare();
    inventory().setTankPlayLevel(3);
    enterFight(1);
    ASSERT_TRUE(tools::playFight(*game_, *tools::makeBossPlayer(1)).isWon());
    EXPECT_TRUE(hasEarned(ACHIEVE_BOSS1_QUICK));
    EXPECT_FALSE(hasEarned(ACHIEVE_BOSS1_NO_BLUE_BLAST));
}

TEST_F(Boss1, TheTwentiethDeathIsRewarded) {
    enterFight(1);
    expectAwardAtDeath(20, ACHIEVE_BOSS1_DEATHS_20);
}

}  // namespace
}  // namespace nubbo
