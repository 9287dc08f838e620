// Recording a run, and the achievements that come of it.
#include <span>

#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Counting.h"
#include "DataModule/Progress/ZoChapterWrapper.h"

namespace nubbo {
namespace {

// The table does not say how its count is compared: awardAllReached takes it as a threshold,
// awardIfExactly as the one value that counts.
struct Milestone {
    int count;
    AchievementId achievement;
};

// Compared with accumCandy_, which useCandy leaves alone, so spending does not set a player back.
constexpr Milestone kTotalCandyMilestones[] = {{1'000'000, ACHIEVE_TOTAL_CANDY_1000000},
                                               {100'000, ACHIEVE_TOTAL_CANDY_100000},
                                               {50'000, ACHIEVE_TOTAL_CANDY_50000},
                                               {10'000, ACHIEVE_TOTAL_CANDY_10000}};

// Compared with the candy of a single run: 3500 earns the awards for 3000, 2000 and 1000 together.
constexpr Milestone kRunCandyMilestones[] = {{5000, ACHIEVE_RUN_CANDY_5000},
                                             {4000, ACHIEVE_RUN_CANDY_4000},
                                             {3000, ACHIEVE_RUN_CANDY_3000},
                                             {2000, ACHIEVE_RUN_CANDY_2000},
                                             {1000, ACHIEVE_RUN_CANDY_1000}};

// Compared for equality with the plays of all stages together.
constexpr Milestone kPlayMilestones[] = {{30, ACHIEVE_PLAY_30},
                                         {100, ACHIEVE_PLAY_100},
                                         {300, ACHIEVE_PLAY_300},
                                         {1000, ACHIEVE_PLAY_1000},
                                         {10'000, ACHIEVE_PLAY_10000}};

constexpr Milestone kAllBossesMilestone{200, ACHIEVE_BOSS_WINS_200};

// Chapter and stage count from 0, while the achievement names count from 1: {0, 9} is CLEAR_1_10.
struct StageAward {
    int chapter;
    int stage;
    AchievementId achievement;
};

constexpr StageAward kStageAwards[] = {
    {0, 0, ACHIEVE_CLEAR_1_1}, {0, 9, ACHIEVE_CLEAR_1_10}, {1, 0, ACHIEVE_CLEAR_2_1}, {1, 1, ACHIEVE_CLEAR_2_2},
    {2, 0, ACHIEVE_CLEAR_3_1}, {3, 0, ACHIEVE_CLEAR_4_1},  {3, 1, ACHIEVE_CLEAR_4_2}, {4, 0, ACHIEVE_CLEAR_5_1},
};

// firstWin is awarded at every recorded run of the boss stage, manyWins only when that stage's
// play count equals its number.
struct BossAwards {
    AchievementId firstWin;
    Milestone manyWins;
};

/// By chapter.
constexpr BossAwards kBossAwards[] = {
    {ACHIEVE_BOSS1_CLEAR, {25, ACHIEVE_BOSS1_WINS_25}}, {ACHIEVE_BOSS2_CLEAR, {30, ACHIEVE_BOSS2_WINS_30}},
    {ACHIEVE_BOSS3_CLEAR, {35, ACHIEVE_BOSS3_WINS_35}}, {ACHIEVE_BOSS4_CLEAR, {40, ACHIEVE_BOSS4_WINS_40}},
    {ACHIEVE_BOSS5_CLEAR, {50, ACHIEVE_BOSS5_WINS_50}},
};

// Candy comes in amounts of any size and may jump over a threshold: 9,990 plus 200 is 10,190 and
// still earns the 10,000 award. Milestones already passed are awarded again at each call.
void awardAllReached(std::span<const Milestone> milestones, int count) {
    for (const Milestone& milestone : milestones)
        if (count >= milestone.count) awardAchievement(milestone.achievement);
}

void awardIfExactly(const Milestone& milestone, int count) {
    if (count == milestone.count) awardAchievement(milestone.achievement);
}

}  // namespace

// totalCandy_ is what useCandy spends from, accumCandy_ what the milestones look at. Candy
// delivered by the shop comes through here too, so it counts toward them.
void ZoChapterWrapper::increaseCandy(int count) {
    totalCandy_ = saturatingAdd(totalCandy_, count);
    accumCandy_ = saturatingAdd(accumCandy_, count);
    awardAllReached(kTotalCandyMilestones, accumCandy_);
}

// A stage that does not exist returns before any candy is credited. The record is updated ahead of
// the awards because they read the play counts.
bool ZoChapterWrapper::updateStageRecord(int chapter, int stage, int candy, int grade) {
    ZoStage* record = getStage(chapter, stage);
    if (!record) return false;
    increaseCandy(candy);
    const bool newBest = record->updateRecord(candy, grade);

    awardChapterClear(chapter, stage);
    for (const Milestone& milestone : kPlayMilestones) awardIfExactly(milestone, getTotalPlayCount());
    awardAllReached(kRunCandyMilestones, candy);
    return newBest;
}

void ZoChapterWrapper::awardChapterClear(int chapter, int stage) const {
    // A stage listed here returns at once, so a boss stage added to this table would no longer
    // reach the boss awards below.
    for (const StageAward& award : kStageAwards)
        if (award.chapter == chapter && award.stage == stage) return awardAchievement(award.achievement);

    const ZoStage* record = getStage(chapter, stage);
    // Both pointers come from getStage, so equal addresses mean the same stage. The chapter is
    // checked first because it indexes kBossAwards next; a chapter beyond that table earns no boss
    // award.
    if (chapter >= std::ssize(kBossAwards) || record != getBossStage(chapter)) return;
    awardAchievement(kBossAwards[chapter].firstWin);
    awardIfExactly(kBossAwards[chapter].manyWins, record->getPlayCount());
    awardIfExactly(kAllBossesMilestone, getTotalBossPlayCount());
}

bool ZoChapterWrapper::updateBlitzRecord(int candy, int distance, int creditedCandy) {
    if (!blitz_) return false;
    // Only the part above creditedCandy is added: 500 with 200 credited adds 300, and 200 with 500
    // credited adds nothing. The record below still gets the full amount.
    if (candy > creditedCandy) increaseCandy(candy - creditedCandy);
    return blitz_->updateRecord(candy, distance);
}

}  // namespace nubbo
