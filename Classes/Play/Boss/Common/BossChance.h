// The dice of the fights. Chances are fractions from the tuning files, counted in whole percent.
#pragma once

#include <array>

namespace nubbo {

bool rollChance(float chance);

/// 0 with the first chance, 1 with the second, and 2 with what is left.
int rollWeighted(float firstChance, float secondChance);
/// The same for any number of chances.
int rollWeighted(std::initializer_list<float> chances);

/// Counts the frames to a boss's next attack.
class AttackClock {
public:
    /// Starts counting towards one of three intervals, in seconds, picked as by rollWeighted.
    void draw(const std::array<float, 3>& intervals, float firstChance, float secondChance);
    void restart() { attackCounter_ = 0; }
    /// True in the one frame in which the interval is reached, and not again before the next draw.
    bool tick() { return attackCounter_++ == attackInterval_; }
    /// Whether an attack has long since begun without drawing the next interval.
    bool isOverdue() const { return attackCounter_ > 3 * attackInterval_; }

private:
    int attackCounter_ = 0;
    int attackInterval_ = 0;
};

}  // namespace nubbo
