// What one node has running: its actions, its per-frame update and its timers. Private to the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Actions/Action.h"
#include "Scene/TimerKey.h"

namespace engine {

class Schedule {
public:
    explicit Schedule(Node& node) : node_(node) {}
    ~Schedule();
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;

    /// One frame for every node on stage: all actions, then all updates, then all timers.
    /// What is started during one of those three passes waits for the next frame's.
    static void advanceAll(float seconds);

    void onNodeEntered();

    void addAction(Ref<Action> action);
    void stopActions(const std::function<bool(const Action&)>& isWanted);
    Action* findAction(int tag) const;
    bool hasActions() const { return !actions_.empty(); }
    void setActionsPaused(bool paused) { actionsPaused_ = paused && hasActions(); }

    void setUpdating(bool updating);
    void addTimer(const TimerKey& key, std::function<void(float)> callback, float interval, bool repeats);
    void removeTimer(const TimerKey& key);
    void removeAllTimers();
    bool hasTimer(const TimerKey& key) const { return findTimer(key) != nullptr; }
    void setTimersPaused(bool paused);

private:
    class Roster;
    /// A place on a roster, or kAbsent.
    using Seat = int;
    static constexpr Seat kAbsent = -1;

    struct RunningAction {
        Ref<Action> action;
        std::uint64_t addedInPass = 0;
        bool started = false;
    };
    struct Timer {
        TimerKey key;
        std::function<void(float)> callback;
        float interval = 0;
        bool repeats = false;
        std::uint64_t addedInPass = 0;
        double towardsNext = 0;
        float sinceLastFired = 0;
    };

    static Roster& getActionRoster();
    static Roster& getUpdateRoster();
    static Roster& getTimerRoster();

    void advanceActions(float seconds);
    void advanceUpdate(float seconds);
    void advanceTimers(float seconds);
    Timer* findTimer(const TimerKey& key) const;
    void onActionsRemoved();
    void onTimersRemoved();

    Node& node_;
    std::vector<RunningAction> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    Seat actionSeat_ = kAbsent;
    Seat updateSeat_ = kAbsent;
    Seat timerSeat_ = kAbsent;
    bool actionsPaused_ = false;
    bool updatePaused_ = false;
    bool timersPaused_ = false;
};

}  // namespace engine
