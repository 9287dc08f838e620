// What holds for every boss.
#include <algorithm>

#include "Classes/Play/Boss/BossTest.h"
#include "DataModule/Achievements/AchievementId.h"
#include "Play/Boss/Boss1/Boss1Scene.h"
#include "Play/Boss/Boss2/Boss2Scene.h"
#include "Play/Boss/Boss5/Boss5Scene.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/UI/Popups/ClearLayer.h"
#include "Play/UI/Popups/GameOverLayer.h"
#include "Play/UI/Popups/PauseLayer.h"

namespace nubbo {
namespace {

using tools::BossPlayer;
using tools::Driver;
using tools::playFight;

// The parameter is the chapter, which also chooses the player that knows the boss.
class BossFight : public BossTest, public testing::WithParamInterface<int> {
protected:
    static constexpr double kToTheEnd = 300;

    /// A fresh player goes on for that long, or until the boss is beaten.
    void playFor(double seconds) {
        playFight(*game_, *tools::makeBossPlayer(GetParam()), seconds, [] { return boss().isOver(); });
    }
    static bool isStopped() { return scene().getPlayState() == PLAY_STATE_STOPPED; }

    /// Plays to the boss's defeat, with an interruption every few seconds and whenever the boss's state changes.
    void playInterrupted(const std::function<void()>& interrupt) {
        // Rounds last 0.3 seconds, then 1.0, 1.7 and so on, up to 7.3 from the eleventh on. The
        // short ones strike during the entry, the long ones let the fight advance. A change of
        // state ends a round early, so that the moment just after it is interrupted too.
        for (int round = 0; !boss().isOver(); ++round) {
            // A failed ASSERT leaves only this function; the calling test goes on with its next
            // line.
            ASSERT_LT(round, 200) << "the fight does not end";
            // The hero may have died during the last round, and the interruption needs a running
            // fight.
            if (isStopped()) repair();
            interrupt();
            const BossState state = boss().getBossState();
            playFight(*game_, *tools::makeBossPlayer(GetParam()), std::min(0.3 + 0.7 * round, 7.3),
                      [state] { return boss().getBossState() != state; });
        }
    }

    template <class Popup>
    static auto count() {
        // The cast gives null for other kinds of children, and null counts as false.
        return std::ranges::count_if(scene().getChildren(),
                                     [](const Ref<Node>& child) { return dynamic_cast<Popup*>(child.get()); });
    }
    /// Waits long enough for a second popup to come, if one is going to.
    void expectOnly(Outcome outcome) {
        untilStopped();
        game_->wait(6);
        EXPECT_EQ(count<ClearLayer>(), outcome == Outcome::Won ? 1 : 0);
        EXPECT_EQ(count<GameOverLayer>(), outcome == Outcome::Lost ? 1 : 0);
        EXPECT_EQ(count<PauseLayer>(), 0);
        EXPECT_THAT(game_->audio().loops(), testing::IsEmpty());
    }
};

TEST_P(BossFight, ThePlayerWinsWithTheFullGradeInAFewMinutes) {
    for (const int stage : {Driver::kBoss, Driver::kHardBoss}) {
        SCOPED_TRACE(stage);
        // The second stage gets a new game, so nothing won in the first carries over to it.
        game_.reset();
        enterFight(GetParam(), stage);
        const auto result = playFight(*game_, *tools::makeBossPlayer(GetParam()));
        ASSERT_TRUE(result.isWon());
        EXPECT_GE(result.seconds, 40);
        EXPECT_LE(result.seconds, 180);
        EXPECT_EQ(result.rubies, 3);
        EXPECT_GE(result.score, PlayManager::get()->getCurrentStageObject()->gradeCandy);
    }
}

TEST_P(BossFight, DoingNothingDoesNotWin) {
    enterFight(GetParam());
    // The base player presses nothing.
    BossPlayer idle;
    EXPECT_FALSE(playFight(*game_, idle).isWon());
}

TEST_P(BossFight, DeathsAndRepairsLeaveTheBossAsItWas) {
    enterFight(GetParam());
    playInterrupted([this] {
        die();
        // The boss can be beaten while the hero is dying. That is no longer a loss, and the checks
        // below would wait for the wrong popup.
        if (boss().isOver()) return;
        const BossState state = boss().getBossState();
        const int hp = boss().getHP();
        // This waits six seconds on the popup, time in which the boss must not change behind it.
        expectOnly(Outcome::Lost);
        repair();
        EXPECT_EQ(boss().getBossState(), state);
        EXPECT_EQ(boss().getHP(), hp);
    });
    // The last interruption can leave the hero dead with the boss already beaten. The win comes
    // only after a repair.
    if (isStopped()) repair();
    expectOnly(Outcome::Won);
}

TEST_P(BossFight, APauseHoldsEverythingStill) {
    // Positions of all the boss's children in order, so a sprite that moves, appears or disappears
    // during the pause makes the lists differ.
    const auto places = [] {
        std::vector<float> all;
        for (const Ref<Node>& child : boss().getChildren()) all.insert(all.end(), {child->getX(), child->getY()});
        return all;
    };
    enterFight(GetParam());
    playInterrupted([&] {
        pause();
        // The hero may be dying, or the boss just beaten.
        if (scene().getPlayState() != PLAY_STATE_PAUSED) return;
        const auto before = places();
        game_->wait(2);
        EXPECT_EQ(places(), before);
        EXPECT_THAT(game_->audio().loops(), testing::IsEmpty());
        resume();
    });
    expectOnly(Outcome::Won);
}

TEST_P(BossFight, ABeatenBossCanNeitherBePausedNorKillTheHero) {
    enterFight(GetParam());
    playFor(kToTheEnd);
    ASSERT_TRUE(boss().isOver());
    pause();
    EXPECT_EQ(scene().getPlayState(), PLAY_STATE_PLAYING);
    // Neko gives up before the chase's goal, which alone ends it.
    if (GetParam() != 3) {
        const int hearts = hero().getHP();
        // As many bombs as he has hearts would kill him if they still hurt.
        for (int bomb = 0; bomb < hearts; ++bomb) {
            EXPECT_FALSE(hero().doWithObjects(PlayManager::get()->getTileObject(OBJECT_BOMB), 0));
        }
        EXPECT_EQ(hero().getHP(), hearts);
    }
    expectOnly(Outcome::Won);
}

TEST_P(BossFight, RestartingAndQuittingAtAnyMomentLeaveNothingBehind) {
    // The moments reach from the entry to well into the fight, and each one is left both from the
    // pause popup and from the one after a death.
    for (const double seconds : {0.5, 2.5, 4.2, 7.0, 12.0, 35.0}) {
        for (const bool dead : {false, true}) {
            SCOPED_TRACE(testing::Message() << seconds << (dead ? " s, dead" : " s, paused"));
            const auto leaveAfterPlaying = [&](const char* button) {
                playFor(seconds);
                // A hero who is already dying cannot pause, so die() sees him through to his popup
                // even in the paused pass. If play has stopped by itself, the popup is there
                // already.
                if (!isStopped()) dead || hero().getLifeState() == LIFE_DEAD ? die() : pause();
                choose(button);
            };
            enterFight(GetParam());
            const int fullHP = boss().getHP();
            const BossState firstState = boss().getBossState();

            leaveAfterPlaying("Restart.png");
            untilPlaying();
            // Compared with the values noted on entering, so a restart must put back both the
            // state and the HP, however far the fight had gone.
            EXPECT_EQ(boss().getBossState(), firstState);
            EXPECT_EQ(boss().getHP(), fullHP);

            leaveAfterPlaying("Quit.png");
            game_->until("another screen",
                         [this] { return game_->scene() < SCENE_BOSS1 || game_->scene() > SCENE_BOSS5; });
            game_->until(game_->scene());
            EXPECT_THAT(game_->audio().loops(), testing::IsEmpty());
        }
    }
}

// The Metal's fifth minute is in its own test.
TEST_F(BossTest, ALongFightIsAwardedAtItsMinuteAndNotBefore) {
    // Chapters 1 and 2 give the award at three minutes, chapter 5 at ten.
    for (const auto& [chapter, seconds, achievement] :
         {std::tuple{1, 180, ACHIEVE_BOSS1_LONG}, {2, 180, ACHIEVE_BOSS2_LONG}, {5, 600, ACHIEVE_BOSS5_LONG}}) {
        SCOPED_TRACE(chapter);
        game_.reset();
        enterFight(chapter);
        // The Hunter's attacks are free, so that he cannot run out of energy while the hero lasts.
        tune().BOSS_2_BULLET_HP = tune().BOSS_2_ROCKET_HP = 0;
        const auto lastUntil = [this](int second) {
            game_->until(
                "the time",
                [second] {
                    // The condition runs on each frame, so he is made invincible again and again
                    // and no hit gets through if the state wears off.
                    hero().makeNubboInvincibleState(true);
                    return scene().getElapsedSeconds() == second;
                },
                second + 10);
        };
        // One second short of the mark is checked first. An award given too early would otherwise
        // look the same as one on time.
        lastUntil(seconds - 1);
        EXPECT_FALSE(hasEarned(achievement));
        lastUntil(seconds);
        EXPECT_TRUE(hasEarned(achievement));
        EXPECT_FALSE(boss().isOver());
    }
}

// A stage table that lists no pieces must not have a piece drawn from none.
TEST_F(BossTest, AStreamingBossWithoutPiecesIsNotSetUp) {
    // Missing pieces are expected here, and the game is told to list them and carry on.
    game_.emplace(tools::DriveOptions{.allowMissing = true}).prepare();
    const std::pair<int, std::function<Ref<BossScene>()>> scenes[] = {
        {1, [] { return Boss1Scene::node(); }},
        {2, [] { return Boss2Scene::node(); }},
        {5, [] { return Boss5Scene::node(); }},
    };
    for (const auto& [chapter, makeScene] : scenes) {
        SCOPED_TRACE(chapter);
        game_->selectStage(chapter, Driver::kBoss);
        auto& stage = const_cast<stageObject&>(*PlayManager::get()->getCurrentStageObject());
        // The count is set to 0 and its old value kept, because the stage object is shared and has
        // to be put right for the entry below.
        const int pieces = std::exchange(stage.mapCount, 0);
        EXPECT_EQ(makeScene(), nullptr);
        EXPECT_THAT(game_->missing(), testing::Contains(format("missing map pieces: boss of chapter %d", chapter)));
        stage.mapCount = pieces;
        // With the pieces back, the same stage opens. This shows that the empty table alone
        // stopped it and that the refusal left no damage.
        game_->stage(chapter, Driver::kBoss);
        // Boss scenes follow one another by chapter: chapter 5 gives SCENE_BOSS1 + 4.
        EXPECT_EQ(game_->scene(), SCENE_BOSS1 + chapter - 1);
    }
}

// Each TEST_P runs once per chapter, with the chapter number as the end of its name.
INSTANTIATE_TEST_SUITE_P(Chapter, BossFight, testing::Values(1, 2, 3, 4, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace nubbo
