// Whether the shipped content lets a player earn the achievements whose reach rests on numbers: the stars and candy
// that the stages offer, the stages and bosses that are named, and the goods that the shop sells.
#include <gmock/gmock.h>

#include <sstream>

#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"
#include "Pilot/Journey.h"

namespace nubbo {
namespace {

using testing::IsSupersetOf;

/// What a first playthrough of every stage in order must earn, whatever the fights: the named clears and bosses,
/// every star step (the highest asks for 249 of the stages' 270), every step of a clear's candy (the richest
/// route must bring 5,000) and the candy gathered in all up to 100,000.
constexpr AchievementId kEarnedByOnePlaythrough[] = {
    ACHIEVE_CLEAR_1_1,         ACHIEVE_CLEAR_1_10,        ACHIEVE_CLEAR_2_1,          ACHIEVE_CLEAR_2_2,
    ACHIEVE_CLEAR_3_1,         ACHIEVE_CLEAR_4_1,         ACHIEVE_CLEAR_4_2,          ACHIEVE_CLEAR_5_1,
    ACHIEVE_BOSS1_CLEAR,       ACHIEVE_BOSS2_CLEAR,       ACHIEVE_BOSS3_CLEAR,        ACHIEVE_BOSS4_CLEAR,
    ACHIEVE_BOSS5_CLEAR,       ACHIEVE_STARS_5,           ACHIEVE_STARS_30,           ACHIEVE_STARS_65,
    ACHIEVE_STARS_101,         ACHIEVE_STARS_150,         ACHIEVE_STARS_249,          ACHIEVE_RUN_CANDY_1000,
    ACHIEVE_RUN_CANDY_2000,    ACHIEVE_RUN_CANDY_3000,    ACHIEVE_RUN_CANDY_4000,     ACHIEVE_RUN_CANDY_5000,
    ACHIEVE_TOTAL_CANDY_10000, ACHIEVE_TOTAL_CANDY_50000, ACHIEVE_TOTAL_CANDY_100000, ACHIEVE_PLAY_30,
};

std::vector<int> held() {
    std::vector<int> ids;
    const ZoAchieveWrapper& achievements = *ZoDataManager::get()->getAchieveWrapper();
    for (const ZoAchieve& achievement : achievements.getAchieveList())
        if (achievements.isOwnAchievement(achievement.id)) ids.push_back(achievement.id);
    return ids;
}

TEST(AchievementReach, OnePlaythroughByTouchEarnsTheClearStarAndCandyAchievements) {
    tools::Driver game;
    std::ostringstream log;
    const tools::JourneyReport report = tools::playJourney(game, log);
    ASSERT_TRUE(report.sawEnding) << log.str();

    EXPECT_THAT(held(), IsSupersetOf(kEarnedByOnePlaythrough)) << log.str();
    EXPECT_EQ(report.achievementsHeld + std::ssize(report.achievementsMissing), report.achievementsListed);
    EXPECT_EQ(report.achievementsHeld, std::ssize(held()));
}

}  // namespace
}  // namespace nubbo
