/*
 * Advances the actions, updates and timers of nodes on stage, one pass for each kind. A Schedule
 * sits on a kind's roster only while it has something of that kind; when the last of it goes, it
 * leaves the roster and that kind's pause ends. Callbacks may add, stop or remove things during a
 * pass, so the walks work on copies or on seats that are emptied in place. The static copies
 * require that a pass is never started from inside another.
 */
#include "Scene/Schedule.h"

#include <algorithm>

#include "Scene/Node.h"

namespace engine {
namespace {

// Goes up by one for each pass, and things remember the number at which they were added. If a
// frame's passes are 4, 5 and 6, a timer added by an update in pass 5 already counts in pass 6,
// while one added by a timer callback in pass 6 waits for pass 9.
std::uint64_t currentPass = 0;

}  // namespace

/// The schedules that take part in one pass, in the order they joined. Leaving only empties a seat, so that a walk
/// survives it.
class Schedule::Roster {
public:
    Roster(Seat Schedule::*seat, void (Schedule::*advance)(float)) : seat_(seat), advance_(advance) {}

    void join(Schedule& schedule) {
        if (schedule.*seat_ != kAbsent) return;
        schedule.*seat_ = static_cast<Seat>(members_.size());
        members_.push_back(&schedule);
    }

    void leave(Schedule& schedule) {
        if (schedule.*seat_ != kAbsent) members_[std::exchange(schedule.*seat_, kAbsent)] = nullptr;
    }

    void advance(float seconds) {
        // Closing gaps renumbers the seats, so it is done only before the walk, never during it.
        closeGaps();
        ++currentPass;
        // The count is fixed beforehand, so schedules that join during the walk wait for the next
        // one. Indices stay valid when joining makes the vector reallocate.
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            Schedule* member = members_[i];
            if (!member || !member->node_.isOnStage()) continue;
            // A callback may drop the last other reference to the node, which would destroy the
            // schedule while its method is still running.
            const Ref<Node> keepAlive = &member->node_;
            (member->*advance_)(seconds);
        }
    }

private:
    void closeGaps() {
        if (std::erase(members_, nullptr) == 0) return;
        for (Seat seat = 0; Schedule * member : members_) member->*seat_ = seat++;
    }

    Seat Schedule::*seat_;
    void (Schedule::*advance_)(float);
    std::vector<Schedule*> members_;
};

// The rosters are never destroyed, because nodes in other static objects may outlive them at exit.
Schedule::Roster& Schedule::getActionRoster() {
    static Roster& roster = *new Roster(&Schedule::actionSeat_, &Schedule::advanceActions);
    return roster;
}

Schedule::Roster& Schedule::getUpdateRoster() {
    static Roster& roster = *new Roster(&Schedule::updateSeat_, &Schedule::advanceUpdate);
    return roster;
}

Schedule::Roster& Schedule::getTimerRoster() {
    static Roster& roster = *new Roster(&Schedule::timerSeat_, &Schedule::advanceTimers);
    return roster;
}

Schedule::~Schedule() {
    getActionRoster().leave(*this);
    getUpdateRoster().leave(*this);
    getTimerRoster().leave(*this);
}

void Schedule::advanceAll(float seconds) {
    getActionRoster().advance(seconds);
    getUpdateRoster().advance(seconds);
    getTimerRoster().advance(seconds);
}

void Schedule::onNodeEntered() {
    actionsPaused_ = updatePaused_ = timersPaused_ = false;
    for (RunningAction& entry : actions_) {
        // Actions that have started before simply carry on when the node returns to the stage;
        // only those added off stage start now.
        if (std::exchange(entry.started, true)) continue;
        entry.addedInPass = currentPass;
        entry.action->start(&node_);
    }
}

void Schedule::addAction(Ref<Action> action) {
    actions_.push_back({action, currentPass, node_.isOnStage()});
    getActionRoster().join(*this);
    if (node_.isOnStage()) action->start(&node_);
}

void Schedule::stopActions(const std::function<bool(const Action&)>& isWanted) {
    for (std::size_t i = 0; i < actions_.size();) {
        if (!isWanted(*actions_[i].action)) {
            ++i;
            continue;
        }
        const Ref<Action> action = actions_[i].action;
        // Erased before stop is called, so that anything stop sets off no longer finds the action
        // here; the local Ref keeps it alive meanwhile.
        actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
        action->stop();
    }
    onActionsRemoved();
}

Action* Schedule::findAction(int tag) const {
    for (const RunningAction& entry : actions_) {
        if (entry.action->getTag() == tag) return entry.action.get();
    }
    return nullptr;
}

void Schedule::advanceActions(float seconds) {
    // Callbacks change the list, so the walk is over a copy. Passes never nest, and one copy serves them all.
    static std::vector<RunningAction> walked;
    walked = actions_;
    for (const RunningAction& entry : walked) {
        if (actionsPaused_ || !node_.isOnStage()) break;
        if (!entry.action->isRunning() || entry.addedInPass == currentPass) continue;
        entry.action->advance(seconds);
        if (entry.action->isRunning()) continue;
        // Searched by identity, because the callback may have shifted the list or removed this
        // entry already.
        std::erase_if(actions_, [&](const RunningAction& other) { return other.action == entry.action; });
        onActionsRemoved();
    }
    walked.clear();
}

void Schedule::onActionsRemoved() {
    if (hasActions()) return;
    actionsPaused_ = false;
    getActionRoster().leave(*this);
}

void Schedule::setUpdating(bool updating) {
    if (updating) {
        getUpdateRoster().join(*this);
    } else {
        getUpdateRoster().leave(*this);
        updatePaused_ = false;
    }
}

void Schedule::advanceUpdate(float seconds) {
    if (!updatePaused_) node_.update(seconds);
}

void Schedule::addTimer(const TimerKey& key, std::function<void(float)> callback, float interval, bool repeats) {
    if (Timer* timer = findTimer(key)) {
        // The time already counted and the first callback stay. A timer 1.5 seconds into an
        // interval of 2 that is changed to 1 is due at its next advance.
        timer->interval = interval;
        timer->repeats = repeats;
        return;
    }
    timers_.push_back(std::make_shared<Timer>(Timer{key, std::move(callback), interval, repeats, currentPass}));
    getTimerRoster().join(*this);
}

void Schedule::removeTimer(const TimerKey& key) {
    std::erase_if(timers_, [&](const auto& timer) { return timer->key == key; });
    onTimersRemoved();
}

void Schedule::removeAllTimers() {
    timers_.clear();
    onTimersRemoved();
}

void Schedule::setTimersPaused(bool paused) {
    // With nothing to pause the flag stays false, so that what is added later does not begin
    // paused.
    updatePaused_ = paused && updateSeat_ != kAbsent;
    timersPaused_ = paused && !timers_.empty();
}

Schedule::Timer* Schedule::findTimer(const TimerKey& key) const {
    for (const auto& timer : timers_) {
        if (timer->key == key) return timer.get();
    }
    return nullptr;
}

void Schedule::advanceTimers(float seconds) {
    static std::vector<std::shared_ptr<Timer>> walked;
    walked = timers_;
    for (const auto& timer : walked) {
        if (timersPaused_ || !node_.isOnStage()) break;
        // The copy may hold timers removed since. Comparing pointers also rules out one replaced
        // by a new timer under the same key.
        if (findTimer(timer->key) != timer.get() || timer->addedInPass == currentPass) continue;

        timer->towardsNext += seconds;
        timer->sinceLastFired += seconds;
        if (timer->towardsNext + kTimeTolerance < timer->interval) continue;

        // A timer faster than the frames must not pile up firings that it can never catch up on.
        timer->towardsNext = std::min<double>(timer->towardsNext - timer->interval, seconds);
        // Removed before the callback, which can therefore schedule the same key afresh.
        if (!timer->repeats) removeTimer(timer->key);
        timer->callback(std::exchange(timer->sinceLastFired, 0));
    }
    walked.clear();
}

void Schedule::onTimersRemoved() {
    if (!timers_.empty()) return;
    timersPaused_ = false;
    getTimerRoster().leave(*this);
}

}  // namespace engine
