#pragma once

#include "Core/Ref.h"

namespace engine {

class Node;

/// How far a sum of frame times may fall short of a duration and still count as having reached it.
inline constexpr float kTimeTolerance = 1e-4f;

/// Something that happens to a node over time. To write one, override update and, where needed, onStart and onStop.
class Action : public Object {
public:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // For whoever runs the action: a node, or an action made of others.

    void start(Node* target);
    /// Does nothing to an action that is not running.
    void stop();
    bool isRunning() const { return running_; }
    /// Lets time pass, and stops the action when its time is over.
    virtual void advance(float seconds);
    /// `t` is the part of the duration that has passed; the last call has exactly 1.
    virtual void update(float t) = 0;

protected:
    /// Where an action takes its start values.
    virtual void onStart() {}
    /// At the end, or when stopped early.
    virtual void onStop() {}

    /// Valid in onStart, update and onStop, even after the action has been stopped from inside them.
    Node* getTarget() const { return target_; }

private:
    float duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
    int tag_ = -1;
    bool running_ = false;
};

}  // namespace engine
