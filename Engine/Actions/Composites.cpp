// Actions made of other actions: sequences, repeats and eases.
#include <algorithm>
#include <limits>

#include "Actions/Actions.h"

namespace engine {
namespace {

// An exact comparison is enough, since the constructor of Action turns zero and negative durations
// into exactly 0.
bool isInstant(const Action& action) {
    return action.getDuration() == 0;
}

/// Brings a part of a composite to `elapsed` seconds after its start. Returns true when that completes it.
bool advancePart(Action& part, float elapsed, bool mustComplete) {
    if (!mustComplete && elapsed + kTimeTolerance < part.getDuration()) {
        // A previous step may complete up to kTimeTolerance early, which leaves the next one with
        // a slightly negative time; the maximum keeps its t from falling below 0.
        part.update(std::max(0.0f, elapsed) / part.getDuration());
        return false;
    }
    part.update(1);
    part.stop();
    return true;
}

// Drives its steps from a single clock by subtracting the time at which the current step began.
// With steps of 0.5 and 1 second, t = 0.6 means 0.9 seconds: the first step completes, and the
// second starts and gets t = 0.4 in the same call.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<Ref<Action>> steps) : Action(0), steps_(std::move(steps)) {
        for (const Ref<Action>& step : steps_) setDuration(getDuration() + step->getDuration());
    }

    void update(float t) override {
        while (index_ < steps_.size()) {
            Action& step = *steps_[index_];
            // The first step was started in onStart, the later ones start here. The same action
            // may be listed many times, as repeat does, because advancePart stops it before its
            // next turn.
            if (!step.isRunning()) step.start(getTarget());
            if (!advancePart(step, t * getDuration() - stepStart_, t >= 1)) return;
            stepStart_ += step.getDuration();
            ++index_;
            // Callbacks that stand side by side belong together, so they all run even if the first stops the sequence.
            const bool goesOnAtOnce = isInstant(step) && index_ < steps_.size() && isInstant(*steps_[index_]);
            if (!isRunning() && !goesOnAtOnce) return;
        }
    }

private:
    void onStart() override {
        index_ = 0;
        stepStart_ = 0;
        // Starting the first step now lets its onStart take effect before any time passes, such as
        // the first frame of an animation.
        if (!steps_.empty()) steps_.front()->start(getTarget());
    }

    void onStop() override {
        // Earlier steps are already stopped and later ones have not been started, so only the
        // current one needs stopping.
        if (index_ < steps_.size()) steps_[index_]->stop();
    }

    std::vector<Ref<Action>> steps_;
    std::size_t index_ = 0;
    float stepStart_ = 0;
};

class Together : public Action {
public:
    explicit Together(std::vector<Ref<Action>> parts) : Action(0), parts_(std::move(parts)) {
        for (const Ref<Action>& part : parts_) setDuration(std::max(getDuration(), part->getDuration()));
    }

    void update(float t) override {
        for (const Ref<Action>& part : parts_) {
            // A part shorter than the whole completes at its own time and is skipped afterwards.
            // With parts of 0.3 and 1 second, the first gets its final update at the first t that
            // reaches 0.3.
            if (part->isRunning()) advancePart(*part, t * getDuration(), t >= 1);
        }
    }

private:
    void onStart() override {
        // All parts start before the first update, so none reads a start value that another has
        // already changed through update.
        for (const Ref<Action>& part : parts_) part->start(getTarget());
    }

    void onStop() override {
        for (const Ref<Action>& part : parts_) part->stop();
    }

    std::vector<Ref<Action>> parts_;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(Ref<Action> round, Ref<Action> intro = nullptr)
        : Action(std::numeric_limits<float>::infinity()), round_(std::move(round)), intro_(std::move(intro)) {}

    // Puts more steps in front of the endless part, ahead of an intro it already has. So a, then a
    // sequence of b and an endless c, plays a, b and then c over and over.
    Ref<Action> after(Ref<Action> intro) const {
        return make<RepeatForever>(round_, intro_ ? sequence(std::move(intro), intro_) : intro);
    }

    void advance(float seconds) override {
        elapsed_ += seconds;
        // One long frame can finish several rounds. With a round of 0.4 seconds, a frame of 1
        // second completes two and leaves the third at 0.2. The isRunning test keeps a round that
        // stopped the action from being followed by another.
        while (advancePart(*current_, elapsed_, false) && isRunning()) {
            elapsed_ = std::max(0.0f, elapsed_ - current_->getDuration());
            // Has to be worked out before begin changes current_. An intro that takes no time does
            // not count, so the first round follows it in the same frame.
            const bool wasInstantRound = round_ == current_ && isInstant(*round_);
            begin(round_.get());
            // A round that takes no time comes once a frame.
            if (wasInstantRound) return;
        }
    }

    // Time reaches this action through advance alone. Other composites drive their parts through
    // update, so an endless action would stand still inside them; sequence() avoids that by
    // calling after.
    void update(float) override {}

private:
    void onStart() override {
        elapsed_ = 0;
        begin(intro_ ? intro_.get() : round_.get());
    }

    void onStop() override { current_->stop(); }

    void begin(Action* part) {
        current_ = part;
        part->start(getTarget());
    }

    Ref<Action> round_;
    Ref<Action> intro_;
    Action* current_ = nullptr;
    float elapsed_ = 0;
};

class Ease : public Action {
public:
    Ease(Ref<Action> inner, std::function<float(float)> curve)
        : Action(inner->getDuration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

    // The end bypasses the curve, so the inner action gets exactly 1 whatever the curve rounds to.
    void update(float t) override { inner_->update(t >= 1 ? 1 : curve_(t)); }

private:
    void onStart() override { inner_->start(getTarget()); }
    void onStop() override { inner_->stop(); }

    Ref<Action> inner_;
    std::function<float(float)> curve_;
};

float backIn(float t) {
    // Draws back by a tenth of the way.
    constexpr float kOvershoot = 1.70158f;
    // Gives 0 at t = 0 and 1 at t = 1, but is negative early on: t = 0.5 gives about -0.088, which
    // moves the node backwards.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

Ref<Action> sequence(std::vector<Ref<Action>> steps) {
    // The Ref keeps the endless action alive when pop_back drops the vector's hold on it.
    const Ref<RepeatForever> endless = steps.empty() ? nullptr : dynamic_cast<RepeatForever*>(steps.back().get());
    if (!endless) return make<Sequence>(std::move(steps));
    steps.pop_back();
    return endless->after(make<Sequence>(std::move(steps)));
}

Ref<Action> together(std::vector<Ref<Action>> actions) {
    return make<Together>(std::move(actions));
}

Ref<Action> repeat(Ref<Action> action, int times) {
    // Lists one and the same action several times, which works because a sequence restarts each
    // step in turn. Zero or fewer times gives an empty sequence that takes no time.
    return make<Sequence>(std::vector<Ref<Action>>(std::max(times, 0), action));
}

Ref<Action> repeatForever(Ref<Action> action) {
    return make<RepeatForever>(std::move(action));
}

Ref<Action> easeIn(Ref<Action> action, float rate) {
    // A rate above 1 starts slowly, as a rate of 2 turns t = 0.5 into 0.25; a rate below 1 starts
    // fast.
    return make<Ease>(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

Ref<Action> easeBackIn(Ref<Action> action) {
    return make<Ease>(std::move(action), backIn);
}

Ref<Action> easeBackOut(Ref<Action> action) {
    // The same curve turned around: t = 0.5 gives about 1.088, past the goal, before it comes back
    // to 1.
    return make<Ease>(std::move(action), [](float t) { return 1 - backIn(1 - t); });
}

}  // namespace engine
