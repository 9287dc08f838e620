#include <algorithm>
#include <random>

#include "App/Messages.h"
#include "App/ScreenMetrics.h"
#include "Drive/Driver.h"
#include "Drive/Sight.h"

namespace tools {
namespace {

using namespace nubbo;

constexpr int kFingerCount = 3;
/// Clear of the fingers that a script may be holding.
constexpr int kFirstFinger = 1000;

// How many frames pass, on average, between two of a kind.
constexpr unsigned kFramesPerTouchEvent = 3;
constexpr unsigned kFramesPerBackKey = 240;
constexpr unsigned kFramesPerBackground = 600;
constexpr unsigned kFramesPerLostContext = 1200;

/// The standard distributions differ between libraries, and a seed must mean the same everywhere.
class Dice {
public:
    Dice(unsigned seed, unsigned run) : generator_(seed + (run << 16)) {}

    unsigned below(std::size_t count) { return generator_() % count; }
    bool oneIn(unsigned count) { return below(count) == 0; }

private:
    std::mt19937 generator_;
};

/// Half of the touches aim at a sprite, because buttons cover little of a screen.
Vec2 pickPoint(Dice& dice, const Sight& sight) {
    if (!sight.frames.empty() && dice.oneIn(2)) {
        return windowToDesign(sight.frames[dice.below(sight.frames.size())].box.centre());
    }
    const Size window = screenSize();
    return windowToDesign({static_cast<float>(dice.below(static_cast<std::size_t>(window.width))),
                           static_cast<float>(dice.below(static_cast<std::size_t>(window.height)))});
}

bool asksToQuit(const Sight& sight) {
    return std::ranges::find(sight.texts, systemMessage("MessageQuitGame"), &Seen::name) != sight.texts.end();
}

}  // namespace

void Driver::monkey(int frames) {
    requireForeground();
    Dice dice(options_.seed, monkeyRuns_++);
    for (int i = 0; i < frames; ++i) {
        const Sight sight = lookAtScreen();
        if (asksToQuit(sight) || dice.oneIn(kFramesPerBackKey)) {
            back();
        } else {
            if (dice.oneIn(kFramesPerBackground)) background();
            if (dice.oneIn(kFramesPerLostContext)) loseContext();
            foreground();
            if (dice.oneIn(kFramesPerTouchEvent)) {
                const int finger = kFirstFinger + static_cast<int>(dice.below(kFingerCount));
                const Vec2 point = pickPoint(dice, sight);
                if (!fingers_.contains(finger)) {
                    down(finger, point.x, point.y);
                } else if (dice.oneIn(kFingerCount)) {
                    move(finger, point.x, point.y);
                } else {
                    up(finger);
                }
            }
            frame();
        }
        requireRunning();
    }
    for (int finger = kFirstFinger; finger < kFirstFinger + kFingerCount; ++finger) {
        if (fingers_.contains(finger)) up(finger);
    }
}

}  // namespace tools
