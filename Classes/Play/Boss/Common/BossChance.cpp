/*
 * Draws weighted choices from one roll of 0 to 99, and picks the wait before a boss's next attack
 * with them.
 */
#include "Play/Boss/Common/BossChance.h"

#include <cstdlib>

namespace nubbo {
namespace {

constexpr float kFramesPerSecond = 60;

}  // namespace

bool rollChance(float chance) {
    return rollWeighted(chance, 0) == 0;
}

int rollWeighted(float firstChance, float secondChance) {
    return rollWeighted({firstChance, secondChance});
}

int rollWeighted(std::initializer_list<float> chances) {
    const auto roll = lrand48() % 100;
    int choice = 0;
    int percent = 0;
    for (const float chance : chances) {
        // Chances of 0.25 and 0.5 set limits of 25 and 75, so a roll of 40 gives 1 and a roll of
        // 75 gives 2.
        percent = static_cast<int>(static_cast<float>(percent) + chance * 100);
        if (roll < percent) break;
        ++choice;
    }
    return choice;
}

void AttackClock::draw(const std::array<float, 3>& intervals, float firstChance, float secondChance) {
    restart();
    attackInterval_ = static_cast<int>(intervals[rollWeighted(firstChance, secondChance)] * kFramesPerSecond);
}

}  // namespace nubbo
