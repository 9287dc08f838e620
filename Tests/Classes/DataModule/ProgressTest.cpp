/*
 * Checks the player's progress: stage records, candy, boss awards, unlocks and the things that
 * return each day. The tests call the progress directly and read back its totals and the
 * achievements earned. Where a figure must outlive the session, relaunch() loads it again from the
 * saved documents. Daily limits are tested by moving the fixture's clock rather than by waiting.
 * Some questions change what the next one answers, so the order of the calls matters.
 */
#include <climits>

#include "Classes/DataModule/DataTest.h"
#include "DataModule/Progress/DayStamp.h"

namespace nubbo {
namespace {

using testing::UnorderedElementsAre;
using PlayerProgress = DataTest;

// The result says whether the record was beaten, not whether the run counted. The second run
// returns false yet pays its 100 candy, while the third leaves no trace: 1500 + 100 = 1600, with
// two plays.
TEST_F(PlayerProgress, AWorseRunStillCountsAndPays) {
    EXPECT_TRUE(progress().updateStageRecord(0, 0, 1500, 5));
    EXPECT_FALSE(progress().updateStageRecord(0, 0, 100, 3));
    EXPECT_FALSE(progress().updateStageRecord(0, 3, 100, 6));
    EXPECT_EQ(progress().getTotalCandyCount(), 1600);
    EXPECT_EQ(progress().getStageStarCount(0, 0), 5);
    EXPECT_EQ(progress().getTotalPlayCount(), 2);
    EXPECT_FALSE(progress().isChapterClear(0));
    EXPECT_THAT(earned(), UnorderedElementsAre(ACHIEVE_CLEAR_1_1, ACHIEVE_RUN_CANDY_1000));
}

TEST_F(PlayerProgress, BossAwardsComeAtTheirCounts) {
    // Stops at 29 wins, so that the check below shows the award for 30 has not come early.
    for (int win = 1; win < 30; ++win) progress().updateStageRecord(1, kBossStage, 0, 1);
    EXPECT_TRUE(progress().isChapterClear(1));
    EXPECT_THAT(earned(), UnorderedElementsAre(ACHIEVE_BOSS2_CLEAR));

    // With 170 plays on the other boss, the next win is the 30th here and the 200th in all, and
    // one call earns both awards.
    progress().getStage(0, kBossStage)->setPlayCount(170);
    progress().updateStageRecord(1, kBossStage, 0, 1);
    EXPECT_THAT(earned(), UnorderedElementsAre(ACHIEVE_BOSS2_CLEAR, ACHIEVE_BOSS2_WINS_30, ACHIEVE_BOSS_WINS_200));
}

TEST_F(PlayerProgress, CandyStopsAtTheLargestNumberAndNeverGoesBelowZero) {
    // One below the limit, so that adding 1000 would overflow an int if the sum were not capped.
    progress().increaseCandy(INT_MAX - 1);
    progress().increaseCandy(1000);
    EXPECT_EQ(progress().getTotalCandyCount(), INT_MAX);
    EXPECT_TRUE(achievements().isOwnAchievement(ACHIEVE_TOTAL_CANDY_1000000));
    EXPECT_TRUE(progress().useCandy(INT_MAX));
    EXPECT_FALSE(progress().useCandy(1));
    EXPECT_EQ(progress().getTotalCandyCount(), 0);
}

TEST_F(PlayerProgress, RecordsOutliveAGrowingOrMissingStageTable) {
    progress().setChapterUnLock(1);
    progress().setStageUnLock(1, 1);
    progress().updateStageRecord(1, 1, 0, 4);
    progress().getStage(1, 1)->increaseDeathCount();
    EXPECT_TRUE(progress().updateBlitzRecord(30, 900));
    // The first number decides: 40 beats 30 although 100 is less than 900. After the relaunches,
    // 40 with 900 only equals it and is no record.
    EXPECT_TRUE(progress().updateBlitzRecord(40, 100));
    progress().save();

    // With no stage table the save is refused, so the document on disk keeps the player's records.
    // They are back once the table is, along with stages for the chapter added to it.
    setChapterCount(0);
    relaunch();
    EXPECT_FALSE(progress().save());

    setChapterCount(3);
    relaunch();
    EXPECT_EQ(progress().getChapterUnLockSize(), 2);
    EXPECT_EQ(progress().getStageUnlockSize(1), 2);
    EXPECT_EQ(progress().getStageStarCount(1, 1), 4);
    EXPECT_EQ(progress().getTotalDeathCount(), 1);
    EXPECT_NE(progress().getStage(2, kBossStage), nullptr);
    EXPECT_FALSE(progress().updateBlitzRecord(40, 900));
}

TEST_F(PlayerProgress, DailyThingsComeBackAtMidnightInTheGamesZone) {
    progress().setDailyBonusCleared();
    progress().setAchievePostingRewardTaken();
    EXPECT_TRUE(progress().isNoticeEventPopupAvailable(7));

    // The clock starts an hour before midnight in the game's zone, so 3599 seconds later it is
    // still the last second of the old day.
    clock.skip(3599);
    relaunch();
    EXPECT_EQ(todayStamp(), 20231231);
    EXPECT_FALSE(progress().isDailyBonusAvailable());
    EXPECT_FALSE(progress().isAchievePostingRewardAvailable());
    // Asking about a notice marks it as shown for the day, each number apart: 7 is used up while 8
    // is still free.
    EXPECT_FALSE(progress().isNoticeEventPopupAvailable(7));
    EXPECT_TRUE(progress().isNoticeEventPopupAvailable(8));

    clock.skip(1);
    EXPECT_EQ(todayStamp(), 20240101);
    EXPECT_TRUE(progress().isDailyBonusAvailable());
    EXPECT_TRUE(progress().isAchievePostingRewardAvailable());
    EXPECT_TRUE(progress().isNoticeEventPopupAvailable(8));
}

TEST_F(PlayerProgress, ARatingIsAskedForOnceOnly) {
    EXPECT_FALSE(progress().isRequestStarRatingAvailable());
    EXPECT_TRUE(progress().isRequestStarRatingAvailable());
    relaunch();
    // Each question counts as a showing, and the second was the one that asked. Many more after a
    // relaunch prove that the request was saved and does not come round again.
    for (int showing = 0; showing < 500; ++showing) ASSERT_FALSE(progress().isRequestStarRatingAvailable());
}

}  // namespace
}  // namespace nubbo
