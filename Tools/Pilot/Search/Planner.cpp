// The search walks along the map in short strides. At each it tries every touch on every attempt that is still alive,
// and of the attempts that have become alike it keeps the best. An attempt is a whole team of runners, one for each
// way of being unsteady, and it is over as soon as one of them fails.
#include "Pilot/Search/Planner.h"

#include <span>
#include <unordered_map>

#include "Pilot/Search/Runner.h"

namespace tools {

using namespace nubbo;

namespace {

using Side = RouteTouch::Side;

constexpr int kStridePixels = 15;
constexpr std::size_t kMostAttempts = 700;
constexpr int kTeamSize = 7;
/// What a touch must bring in, in hundredths of a candy.
constexpr int kTouchCost = 60;
/// What a touch costs on top if an unsteady hand would make something else of it, such as a second jump for a first.
/// Without this, a team that has come apart would crowd out its like that are still together, and then miss a ruby.
constexpr int kMisstepCost = 3000;
/// A ruby that lies this many columns behind the hero has been missed.
constexpr int kRubyReach = 3;

// How long a touch may last, in frames.
constexpr int kTap[] = {3};
constexpr int kTapOrHold[] = {3, 14};
constexpr int kFlights[] = {3, 14, 24, 36, 52, 76};
constexpr int kBoosts[] = {16, 36, 64, 100};

struct Attempt {
    /// The first one is steady.
    std::array<Runner, kTeamSize> team;
    int touches = 0;
    int missteps = 0;
    /// Into the planner's list of all touches ever tried; -1 before the first.
    int lastTouch = -1;

    int getWorth() const { return team[0].getScore() * 100 - touches * kTouchCost - missteps * kMisstepCost; }
};

std::span<const int> lengthsOf(const Runner& runner, Side side) {
    if (!runner.wouldAnswer(side)) return {};
    if (side == Side::Action) return runner.getForm() == ITEM_STATE_ROCKET ? std::span<const int>(kBoosts) : kTap;
    if (runner.canFly()) return kFlights;
    return runner.holdMatters() ? std::span<const int>(kTapOrHold) : kTap;
}

class Planner {
public:
    Planner(const Course& course, int slackFrames) : course_(course), hands_(Unsteadiness::extremes(slackFrames)) {
        hands_.insert(hands_.begin(), Unsteadiness());
        if (slackFrames == 0) hands_.resize(1);
    }

    Plan plan(float lastScroll) {
        const Runner start(course_);
        std::vector<Attempt> attempts{{{start, start, start, start, start, start, start}}};
        for (int scroll = 0;; scroll += kStridePixels) {
            for (const Attempt& attempt : attempts) branch(attempt, scroll);
            const bool atEnd = static_cast<float>(scroll) >= lastScroll;
            if (next_.empty()) return finish(attempts, false);
            attempts.swap(next_);
            next_.clear();
            places_.clear();
            missedRuby_ = false;

            if (std::ranges::any_of(attempts, [&](const Attempt& each) { return hasArrived(each); })) {
                std::erase_if(attempts, [&](const Attempt& each) { return !hasArrived(each); });
                return finish(attempts, true);
            }
            if (atEnd) return finish(attempts, true);
            thin(attempts);
        }
    }

private:
    struct TriedTouch {
        RouteTouch touch;
        int before;
    };

    bool hasArrived(const Attempt& attempt) const {
        return std::all_of(attempt.team.begin(), attempt.team.begin() + std::ssize(hands_),
                           [](const Runner& runner) { return runner.getFate() == Runner::Fate::Arrived; });
    }

    bool wouldJumpAlike(const Attempt& attempt) const {
        return std::all_of(attempt.team.begin(), attempt.team.begin() + std::ssize(hands_),
                           [&](const Runner& runner) { return runner.wouldJumpLike(attempt.team[0]); });
    }

    void branch(const Attempt& attempt, int scroll) {
        tryOut(attempt, scroll, nullptr);
        for (const Side side : {Side::Jump, Side::Action}) {
            for (const int frames : lengthsOf(attempt.team[0], side)) {
                const RouteTouch touch{scroll, side, frames};
                tryOut(attempt, scroll, &touch);
            }
        }
    }

    /// Brings one runner to where it would make the next stride's touch. False when it fails on the way.
    bool stride(Attempt& attempt, int member, int scroll, const RouteTouch* touch) {
        Runner& runner = attempt.team[member];
        const auto isRunning = [&] { return runner.getFate() == Runner::Fate::Running; };
        if (touch && isRunning()) {
            runner.press(touch->side, touch->frames);
            runner.step();
        }
        while (isRunning() && runner.getScroll() < hands_[member].getPlace(attempt.touches, scroll + kStridePixels,
                                                                           runner.getVelocity())) {
            runner.step();
        }
        const auto rubiesBehind = std::ranges::count_if(
            course_.rubyColumns, [&](int column) { return column + kRubyReach < runner.getColumn(); });
        const bool missed = runner.getRubies() < rubiesBehind;
        missedRuby_ |= missed;
        return !missed && runner.getFate() != Runner::Fate::Failed;
    }

    void tryOut(const Attempt& from, int scroll, const RouteTouch* touch) {
        Attempt& attempt = next_.emplace_back(from);
        if (touch) ++attempt.touches;
        if (touch && touch->side == Side::Jump && !wouldJumpAlike(from)) ++attempt.missteps;
        for (int member = 0; member < std::ssize(hands_); ++member) {
            if (!stride(attempt, member, scroll, touch)) return next_.pop_back();
        }

        // A team in which some have missed an item or a button is no match for one in which all have it.
        const bool united =
            std::all_of(attempt.team.begin(), attempt.team.begin() + std::ssize(hands_),
                        [&](const Runner& runner) { return runner.getOutfit() == attempt.team[0].getOutfit(); });
        const std::uint64_t likeness = attempt.team[0].getLikeness() * 2 + united;
        const auto [place, isNew] = places_.try_emplace(likeness, next_.size() - 1);
        if (!isNew && next_[place->second].getWorth() >= attempt.getWorth()) return next_.pop_back();

        if (touch) {
            tried_.push_back({*touch, attempt.lastTouch});
            attempt.lastTouch = static_cast<int>(tried_.size()) - 1;
        }
        if (isNew) return;
        next_[place->second] = attempt;
        next_.pop_back();
    }

    /// Keeps the best few of each kind before the rest, so that no kind of attempt dies out for being poor.
    static void thin(std::vector<Attempt>& attempts) {
        if (attempts.size() <= kMostAttempts) return;
        std::vector<std::pair<int, std::size_t>> order;
        for (std::size_t i = 0; i < attempts.size(); ++i) order.emplace_back(-attempts[i].getWorth(), i);
        std::ranges::sort(order);
        std::unordered_map<std::uint64_t, int> seen;
        for (auto& [rank, index] : order) rank = seen[attempts[index].team[0].getKind()]++;
        std::ranges::stable_sort(order, {}, [](const auto& entry) { return entry.first; });

        std::vector<Attempt> kept;
        kept.reserve(kMostAttempts);
        for (std::size_t i = 0; i < kMostAttempts; ++i) kept.push_back(attempts[order[i].second]);
        attempts.swap(kept);
    }

    Plan finish(const std::vector<Attempt>& attempts, bool found) const {
        const Attempt& best = *std::ranges::max_element(attempts, {}, &Attempt::getWorth);
        Plan plan{found, {}, best.team[0].getScore(), best.team[0].getColumn(), missedRuby_};
        for (int i = best.lastTouch; i >= 0; i = tried_[i].before) plan.route.push_back(tried_[i].touch);
        std::ranges::reverse(plan.route);
        return plan;
    }

    const Course& course_;
    std::vector<Unsteadiness> hands_;
    std::vector<TriedTouch> tried_;
    std::vector<Attempt> next_;
    /// Where in next_ the attempt of each likeness is.
    std::unordered_map<std::uint64_t, std::size_t> places_;
    bool missedRuby_ = false;
};

}  // namespace

Plan planRoute(const Course& course, int slackFrames, float lastScroll) {
    return Planner(course, slackFrames).plan(lastScroll);
}

}  // namespace tools
