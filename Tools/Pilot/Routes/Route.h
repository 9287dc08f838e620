// A way through a stage, as the touches that make it.
#pragma once

#include <string>
#include <vector>

namespace tools {

/// A touch belongs to a place and not to a time, as a player's does: one that comes late does not delay the rest.
struct RouteTouch {
    enum class Side { Jump, Action };

    /// It begins when the map has scrolled this many design pixels.
    int scroll = 0;
    Side side = Side::Jump;
    /// How long it lasts, not counting frames in which the world stands still.
    int frames = 0;

    bool operator==(const RouteTouch&) const = default;
};

using Route = std::vector<RouteTouch>;

struct StageRoutes {
    /// For the three rubies and as many candies as there are to be had.
    Route best;
    /// For getting through with the most room for error.
    Route safe;
};

/// Where a stage's routes are kept. Both numbers count from 1.
std::string routeFile(int chapter, int stage);
void saveRoutes(const std::string& file, const StageRoutes& routes);
/// Throws DriveError, with the line, for a file that is missing or malformed.
StageRoutes loadRoutes(const std::string& file);

/// Human timing: how many frames late each touch of a route comes, or early when negative.
class Unsteadiness {
public:
    Unsteadiness() = default;
    /// The shifts repeat.
    explicit Unsteadiness(std::vector<int> shifts) : shifts_(std::move(shifts)) {}

    /// Every touch the whole of `frames` off: all one way, by turns, and by turns of two.
    static std::vector<Unsteadiness> extremes(int frames);
    /// Every touch anything up to `frames` off.
    static Unsteadiness random(int frames, unsigned seed);

    /// How far the map has scrolled when touch number `index`, meant for `scroll`, really comes.
    float getPlace(int index, int scroll, float velocity) const {
        return static_cast<float>(scroll) + static_cast<float>(shifts_[index % shifts_.size()]) * velocity / 60;
    }

private:
    std::vector<int> shifts_{0};
};

}  // namespace tools
