/*
 * Tests the fifth boss, a shooting fight in two phases. Each test starts with the first phase
 * already fighting; ending it early by dealing all of the remaining HP leads to the second, whose
 * attacks are chosen by chances set beforehand. Many tests take the hero out of play by hanging
 * him in the air unhurt, and then pick up weapons, shoot down targets or make drops by direct
 * calls. Results are read from the tagged children of the boss layer, HP, labels, sounds and
 * looping audio.
 */
#include <algorithm>

#include "Classes/Play/Boss/BossTest.h"
#include "DataModule/Achievements/AchievementId.h"
#include "Pilot/Bosses/Boss5Player.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/Boss/Boss5/Boss5Scene.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

using namespace boss5;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using tools::Boss5Player;

class Boss5 : public BossTest {
protected:
    void SetUp() override {
        enterFight(5);
        untilFighting();
    }

    static Boss5Layer& fight() { return static_cast<Boss5Layer&>(boss()); }
    static HeroWeapons& weapons() { return fight().getWeapons(); }
    static int count(Tag tag) {
        return static_cast<int>(
            std::ranges::count_if(fight().getChildren(), [tag](const Ref<Node>& child) { return child->hasTag(tag); }));
    }

    void untilFighting() {
        game_->until("the fight", [] { return fight().isFighting(); });
    }
    // The pointer is plain and goes stale when the sprite is removed, so callers use it at once or
    // wrap it in a Weak.
    Node* untilThereIs(Tag tag) {
        game_->until("a sprite", [tag] { return count(tag) > 0; });
        return fight().getChildByTag(tag);
    }
    void endPhase() { fight().hitWithAttack(fight().getHP()); }
    // The chances are written before the first phase ends, so that the second one's first draw
    // already follows them. What is left out has a chance of 0.
    void enterSecondPhase(float beamPanelChance, float missileChance = 0, float shieldChance = 0) {
        tune().BOSS_5_PHASE_2_BEAM_PANNEL_FREQ = beamPanelChance;
        tune().BOSS_5_PHASE_2_MISSILE_FREQ = missileChance;
        tune().BOSS_5_PHASE_2_SHIELD_FREQ = shieldChance;
        endPhase();
        untilFighting();
    }
    /// Holds the hero still in the air, where nothing can hurt it.
    static void hover(float y) {
        // Invincibility keeps him alive, and stopping his update and his sprite's actions keeps
        // him from falling. Nothing here starts the update again, so he stays where he is put.
        hero().makeNubboInvincibleState(true);
        hero().unscheduleUpdate();
        hero().getCharacterSprite()->stopAllActions();
        hero().getCharacterSprite()->setY(y);
    }
    // The visitor is offered each target and returns nothing, so it empties the HP of the one with
    // this sprite and writes the others' back as it was. A null or unknown sprite changes none.
    static void shootDown(const Node* sprite) {
        fight().getAttacks().strikeTargets(
            [sprite](Target& target) { target.hp = target.sprite == sprite ? 0 : target.hp; });
    }
    // Touches the object as if it lay on a tile in the hero's way, so no drop has to be caught.
    static void pickUp(int object) { hero().doWithObjects(PlayManager::get()->getTileObject(object), 0); }
};

TEST_F(Boss5, EveryAttackHurtsAHeroInItsWayButNotWhileItIsFaint) {
    const auto expectHurt = [this](Tag tag, bool hurts) {
        SCOPED_TRACE(tag);
        hover(300);
        const Weak<Node> sprite = untilThereIs(tag);
        game_->until("its arrival", [&] {
            // He follows the sprite's height on every frame, since it may move up or down on its
            // way to him.
            hero().getCharacterSprite()->setY(sprite.get()->getY() + 30);
            return getBox(*sprite.get()).left < fight().getHeroBody().right + 20;
        });
        hero().setCashItemState(ITEM_HEAL, true);
        // He becomes vulnerable only now, with the sprite 20 or less in front of him, so an
        // earlier shot cannot be the one that hits. The hover() of the next call protects him
        // again.
        hero().makeNubboInvincibleState(false);
        game_->step(6);
        EXPECT_EQ(hero().getLifeState(), hurts ? LIFE_HIT : LIFE_NORMAL);
    };
    // One bullet a fan, which flies level.
    tune().BOSS_5_PHASE_1_BULLET_COUNT = 2;
    expectHurt(kGunBullet, true);
    expectHurt(kFaintLaser, false);
    expectHurt(kLaser, true);
    expectHurt(kRocket, true);
    // The order follows the fight: this call leaves the first phase for good, so its attacks have
    // to be tried above.
    enterSecondPhase(1, 1);
    expectHurt(kFaintBeam, false);
    expectHurt(kBeam, true);
    expectHurt(kMissile, true);
    tune().BOSS_5_PHASE_2_BEAM_PANNEL_FREQ = tune().BOSS_5_PHASE_2_MISSILE_FREQ = 0;
    expectHurt(kBombPanel, true);
    expectHurt(kRunBullet, true);
}

TEST_F(Boss5, AFanLeavesOutTheVerticalBullet) {
    tune().BOSS_5_PHASE_1_BULLET_COUNT = 5;
    const Vec2 muzzle = untilThereIs(kGunBullet)->getPosition();
    game_->step(10);
    std::vector<long> angles;
    for (const Ref<Node>& child : fight().getChildren()) {
        const Vec2 way = child->getPosition() - muzzle;
        // Angles are rounded to tenths of a degree above straight left; x is negated because the
        // bullets fly that way.
        if (child->hasTag(kGunBullet)) angles.push_back(std::lround(std::atan2(way.y, -way.x) * 1800 / M_PI));
    }
    // Five bullets divide 90 degrees into steps of 22.5. The one at 90 is left out, so four
    // remain: 0, 22.5, 45 and 67.5. With a count of two only the level one is left.
    EXPECT_THAT(angles, ElementsAre(0, 225, 450, 675));
}

TEST_F(Boss5, ABudgetGivesThatManyShotsAndThenTheGunWaitsForANewPress) {
    struct Case {
        int item;
        const char* label;
        int damage;
    };
    tune().BOSS_5_NUBBO_LASER_BUDGET = 3;
    tune().BOSS_5_NUBBO_MISSILE_BUDGET = 1;
    // The rocket would take a shot.
    fight().getAttacks().stop();
    hover(350);
    for (const auto& [item, label, damage] :
         {Case{OBJECT_BOSS5_LASER, "c6", 6 * tune().BOSS_5_NUBBO_LASER_DAMAGE},
          Case{OBJECT_BOSS5_MISSILE, "b2", 2 * tune().BOSS_5_NUBBO_MISSILE_DAMAGE}}) {
        const int hp = fight().getHP();
        pickUp(item);
        // The second pickup adds its budget to the first: 3 + 3 laser shots are labelled c6, and 1
        // + 1 missiles b2.
        pickUp(item);
        EXPECT_THAT(game_->texts(), Contains(label));
        hold(kRight, 300);
        // The key is held for 300 frames, longer than the shots last. Equal damage shows that
        // nothing more was fired after them, though the key was still down.
        EXPECT_EQ(hp - fight().getHP(), damage);
        EXPECT_THAT(game_->texts(), Contains("ad"));
    }
}

TEST_F(Boss5, AWeaponPickedUpWhileFiringTakesOverAtOnce) {
    hover(350);
    press(kRight);
    game_->step(5);
    pickUp(OBJECT_BOSS5_LASER);
    EXPECT_EQ(count(kHeroLaser), 1);
    pickUp(OBJECT_BOSS5_MISSILE);
    game_->wait(0.4);
    EXPECT_EQ(count(kHeroLaser), 0);
    EXPECT_EQ(count(kHeroMissile), 1);
    EXPECT_TRUE(weapons().isFiring());
}

TEST_F(Boss5, PausingReleasesTheTrigger) {
    press(kRight);
    game_->step(5);
    pause();
    // The key comes up during the pause. A trigger still held after it would keep firing, and
    // bullets would be found after the wait.
    game_->up(kRight);
    resume();
    game_->wait(1.5);
    EXPECT_EQ(count(kHeroBB), 0);
}

TEST_F(Boss5, NoFirstPhaseAttackOutlivesItsPhase) {
    hover(350);
    // The laser is due in the second phase's first seconds.
    untilThereIs(kGunBullet);
    tune().BOSS_5_PHASE_1_DELAY = 4;
    // The first phase is left with its next attack still pending, and the five silent seconds
    // further down cover the time when it would have come.
    game_->wait(1.8);
    enterSecondPhase(0);
    EXPECT_EQ(fight().getHP(), tune().BOSS_5_MAX_HP);
    EXPECT_EQ(count(kGunBullet) + count(kWreckage), 0);
    game_->sounds();
    game_->wait(5);
    EXPECT_THAT(game_->sounds(), Not(Contains("attack_boss_5_laser")));
}

TEST_F(Boss5, ARocketHitByTwoShotsAtOnceDiesOnce) {
    hover(350);
    tune().BOSS_5_PHASE_1_ROCKET_HP = 1;
    const Vec2 rocket = untilThereIs(kRocket)->getPosition();
    // Both shots lie on the rocket's path in the same place, and one is enough for its single HP.
    // The second must not make it drop another item.
    for (int i = 0; i < 2; ++i) fight().spawn(kHeroBB, rocket - Vec2{70, 0})->setFrame("Gorvane_flying_bullet.png");
    game_->step();
    EXPECT_EQ(count(kLaserItem) + count(kMissileItem) + count(kCandy) + count(kRuby), 1);
    // The next fan shows that the round of attacks goes on after the rocket's death.
    untilThereIs(kGunBullet);
}

TEST_F(Boss5, OnlyThreeRubiesDrop) {
    tune().BOSS_5_ITEM_LASER_FREQ = tune().BOSS_5_ITEM_ROCKET_FREQ = tune().BOSS_5_ITEM_CANDY_FREQ = 0;
    // With the other chances at 0 each draw is a ruby. Five draws give three, and candy takes the
    // place of the last two.
    for (int i = 0; i < 5; ++i) fight().getDrops().makeItem(*fight().getBossSprite());
    EXPECT_EQ(count(kRuby), 3);
    EXPECT_EQ(count(kCandy), 2);
}

TEST_F(Boss5, OnlyAMagnetPullsADroppedCandyToTheHero) {
    tune().BOSS_5_ITEM_LASER_FREQ = tune().BOSS_5_ITEM_ROCKET_FREQ = 0;
    tune().BOSS_5_ITEM_CANDY_FREQ = 1;
    hover(560);
    for (const bool magnet : {false, true}) {
        SCOPED_TRACE(magnet ? "with a magnet" : "without");
        hero().setCashItemState(ITEM_MAGNET, magnet);
        const int score = hero().getScore();
        fight().getDrops().makeItem(*fight().getBossSprite());
        game_->wait(3);
        EXPECT_EQ(hero().getScore() > score, magnet);
        // Gone in both passes: taken with the magnet, and past the hero without it.
        EXPECT_EQ(count(kCandy), 0);
    }
}

TEST_F(Boss5, TheShieldSwallowsShotsAndTheLaser) {
    hover(385);
    tune().BOSS_5_PHASE_2_SHIELD_DURATION = 4;
    enterSecondPhase(0, 0, 1);
    game_->until("the shield", [] { return fight().getAttacks().isShieldUp(); });
    press(kRight);
    game_->wait(1.5);
    pickUp(OBJECT_BOSS5_LASER);
    // 1.5 and 2.4 seconds end just inside the shield's 4, so neither bullets nor laser have done
    // damage. Another 0.6 goes past its end, and the laser gets through.
    game_->wait(2.4);
    EXPECT_EQ(fight().getHP(), tune().BOSS_5_MAX_HP);
    game_->wait(0.6);
    EXPECT_LT(fight().getHP(), tune().BOSS_5_MAX_HP);
}

TEST_F(Boss5, TheBeamsHumExactlyWhileOneOfThemBurns) {
    const auto hums = [this] { return !game_->audio().loops().empty(); };
    hover(385);
    enterSecondPhase(1);

    untilThereIs(kFaintBeam);
    // Two panels burn. With one shot down the other still hums, so the sound must follow the last
    // beam and not the first to go.
    shootDown(fight().getChildByTag(kBeamPanel));
    game_->wait(0.5);
    EXPECT_EQ(count(kBeam), 1);
    EXPECT_TRUE(hums());
    shootDown(fight().getChildByTag(kBeamPanel));
    game_->step();
    EXPECT_EQ(count(kBeam), 0);
    EXPECT_FALSE(hums());

    untilThereIs(kBeam);
    die();
    EXPECT_FALSE(hums());
    repair();
    // The repaired fight still has its beams, so the hum that the death silenced has to come back.
    EXPECT_TRUE(hums());
    endPhase();
    EXPECT_FALSE(hums());
}

TEST_F(Boss5, ARestartUnderTheBeamsLeavesNoHumToResume) {
    hover(385);
    enterSecondPhase(1);
    untilThereIs(kBeam);
    pause();
    choose("Restart.png");
    untilPlaying();
    // A loop that the restart had only paused would be started again by this resume.
    pause();
    resume();
    EXPECT_THAT(game_->audio().loops(), IsEmpty());
}

TEST_F(Boss5, AFaultlessFightEarnsEveryAchievement) {
    Boss5Player player(Boss5Player::BeamPanels::Spare);
    ASSERT_TRUE(tools::playFight(*game_, player).isWon());
    for (const int id : {ACHIEVE_BOSS5_QUICK, ACHIEVE_BOSS5_NEVER_LANDED, ACHIEVE_BOSS5_NO_PANEL_BLAST})
        EXPECT_TRUE(hasEarned(id)) << id;
}

// One fault for each award: the hero comes down, three minutes pass, and a beam panel is shot.
// Invincibility lets him last that long.
TEST_F(Boss5, ALandingADestroyedBeamPanelAndDawdlingEachCostTheirAchievement) {
    hero().makeNubboInvincibleState(true);
    hold(kLeft, 60);
    game_->wait(180);
    enterSecondPhase(1);
    shootDown(untilThereIs(kBeamPanel));
    endPhase();
    untilStopped();
    for (const int id : {ACHIEVE_BOSS5_QUICK, ACHIEVE_BOSS5_NEVER_LANDED, ACHIEVE_BOSS5_NO_PANEL_BLAST})
        EXPECT_FALSE(hasEarned(id)) << id;
}

TEST_F(Boss5, TheFiftiethDeathIsRewarded) {
    const PlayManager& play = *PlayManager::get();
    // Two deaths short of fifty, so the first is the 49th and earns nothing, and the next is the
    // 50th.
    progress().getStage(play.getCurrentChapterID(), play.getCurrentStageID())->setDeathCount(48);
    die();
    EXPECT_FALSE(hasEarned(ACHIEVE_BOSS5_DEATHS_50));
    repair();
    die();
    EXPECT_TRUE(hasEarned(ACHIEVE_BOSS5_DEATHS_50));
}

}  // namespace
}  // namespace nubbo
