// The achievements for ways of being knocked out, and for carrying on with repair kits, earned by touch on shipped
// stages: a stage's safe route is played with one of its touches left out, as by a player who misses a jump.
#include <optional>

#include "Classes/Play/HeroTest.h"
#include "Core/Format.h"
#include "Pilot/Routes/Replay.h"

namespace nubbo {
namespace {

class DeathReach : public HeroTest {
protected:
    /// Plays the stage's safe route once without each of its touches in turn, until a run ends in a death that earns
    /// the achievement; gives that route, or none.
    std::optional<tools::Route> findFatalMiss(int chapter, int stage, AchievementId death) {
        const tools::Route safe = tools::loadRoutes(tools::routeFile(chapter, stage)).safe;
        for (std::size_t missed = 0; missed < safe.size(); ++missed) {
            tools::Route route = safe;
            route.erase(route.begin() + static_cast<std::ptrdiff_t>(missed));
            game_->stage(chapter, stage);
            tools::replay(*game_, route);
            if (hero().getLifeState() == LIFE_DEAD && hasEarned(death)) return route;
        }
        return std::nullopt;
    }
};

struct FatalStage {
    int chapter;
    int stage;
    AchievementId death;
};

/// The first stage with a pit, the first with zappers, and one whose first ten candies come before a pit.
constexpr FatalStage kFatalStages[] = {
    {1, 1, ACHIEVE_DEATH_BY_FALL},
    {3, 2, ACHIEVE_DEATH_BY_ZAPPER},
    {1, 14, ACHIEVE_DEATH_WITH_10_CANDIES},
};

constexpr int kRepairsInOneRun = 10;

TEST_F(DeathReach, AMissedJumpEndsInAPitOnAZapperOrWithTenCandies) {
    game_.emplace();
    for (const auto& [chapter, stage, death] : kFatalStages) {
        SCOPED_TRACE(format("%d-%d", chapter, stage));
        EXPECT_FALSE(hasEarned(death));
        EXPECT_TRUE(findFatalMiss(chapter, stage, death));
    }
}

TEST_F(DeathReach, TheKitsOfANewPlayerCarryOnTenTimesInOneRun) {
    game_.emplace();
    const std::optional<tools::Route> route = findFatalMiss(1, 1, ACHIEVE_DEATH_BY_FALL);
    ASSERT_TRUE(route);
    for (int repairs = 1; repairs <= kRepairsInOneRun; ++repairs) {
        SCOPED_TRACE(repairs);
        untilStopped();
        ASSERT_GT(inventory().getRepairCount(), 0);
        choose("Repair.png");
        EXPECT_TRUE(hasEarned(ACHIEVE_FIRST_REPAIR));
        EXPECT_EQ(hasEarned(ACHIEVE_TEN_REPAIRS_IN_A_RUN), repairs == kRepairsInOneRun);
        // The checkpoint lies before the pit, so that the same miss ends the run again.
        tools::replay(*game_, *route);
        ASSERT_EQ(hero().getLifeState(), LIFE_DEAD);
    }
}

}  // namespace
}  // namespace nubbo
