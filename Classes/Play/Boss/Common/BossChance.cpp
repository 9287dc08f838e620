#include "Play/Boss/Common/BossChance.h"

#include <cstdlib>

namespace nubbo {
namespace {

constexpr float kFramesPerSecond = 60;

}  // namespace

bool rollChance(float chance) { return rollWeighted(chance, 0) == 0; }

int rollWeighted(float firstChance, float secondChance) {
    const auto roll = lrand48() % 100;
    const int first = static_cast<int>(firstChance * 100);
    if (roll < first) return 0;
    return roll < static_cast<int>(static_cast<float>(first) + secondChance * 100) ? 1 : 2;
}

void AttackClock::draw(const std::array<float, 3>& intervals, float firstChance, float secondChance) {
    restart();
    attackInterval_ = static_cast<int>(intervals[rollWeighted(firstChance, secondChance)] * kFramesPerSecond);
}

}  // namespace nubbo
