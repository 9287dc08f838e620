// The game's own moves. They take window pixels: multiply design distances by posScale().
#pragma once

#include "Actions/Action.h"
#include "App/Prelude.h"
#include "Scene/Node.h"

namespace nubbo {

class CCMoveToInPixels : public Action {
public:
    CCMoveToInPixels(float seconds, Vec2 end) : Action(seconds), end_(end) {}
    static Ref<CCMoveToInPixels> actionWithDuration(float seconds, Vec2 end);

    void update(float t) override;

protected:
    void onStart() override;

    Vec2 startPositionInPixels_;
    Vec2 deltaInPixels_;

private:
    Vec2 end_;
};

/// Also the base of the hero's moves, which override update and find both protected fields set.
class CCMoveByInPixels : public CCMoveToInPixels {
public:
    explicit CCMoveByInPixels(float seconds, Vec2 delta = {});
    static Ref<CCMoveByInPixels> actionWithDuration(float seconds, Vec2 delta);

    Ref<CCMoveByInPixels> reverse() const;

protected:
    void onStart() override;
};

/// Keeps a node at another node's position. Once that node is gone, it stays where it is.
class FollowNode : public CCMoveByInPixels {
public:
    FollowNode(Node* followed, float seconds, Vec2 designOffset);
    static Ref<FollowNode> action(Node* followed, float seconds, float designOffsetX, float designOffsetY);

    void update(float t) override;

private:
    Weak<Node> followedNode_;
    Vec2 offset_;
};

/// Shakes a node around the place where it would be otherwise, and leaves it there in the end.
class CCShake : public Action {
public:
    CCShake(float seconds, Vec2 designStrength, bool dampening, int shakeCount);

    /// These also vibrate the device. A count of 0 shakes in every frame; a dampened shake dies away.
    static Ref<CCShake> actionWithDuration(float seconds, Vec2 designStrength, int shakeCount = 0);
    static Ref<CCShake> actionWithDuration(float seconds, Vec2 designStrength, bool dampening, int shakeCount);

    void update(float t) override;

protected:
    void onStart() override;
    void onStop() override;

private:
    void displace(Vec2 displacement);

    /// Both are parts of the duration.
    float shakeInterval_;
    float nextShakeTime_ = 0;
    bool dampening_;
    Vec2 initialStrength_;
    Vec2 lastDisplacement_;
};

}  // namespace nubbo
