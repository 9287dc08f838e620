#pragma once

#include "Input/TouchHandler.h"
#include "Scene/Node.h"

namespace engine {

/// A window-sized node, placed by its lower-left corner, that can take touches and the back key while on stage.
class Layer : public Node, public TouchHandler {
public:
    Layer();

    /// Switches touches on or off. A layer is a multi-touch handler unless it has asked for targeted touches.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Switches touches on, as a targeted handler.
    void enableTargetedTouches(int priority, Swallow swallow);

    void setBackKeyEnabled(bool enabled);
    virtual void onBackKey() {}

    /// The point of the layer that is drawn at its position. It moves the drawing alone, not touches or coordinates.
    Vec2 getCamera() const { return camera_; }
    void setCamera(Vec2 camera) { camera_ = camera; }

protected:
    /// The layer's touches were switched off, so the touches it has will never end.
    virtual void onTouchesLost() {}

private:
    // Final, so that a subclass cannot lose its input by forgetting to call them; it has onEnter and onExit.
    void onWillEnter() final;
    void onWillExit() final;
    void registerForTouches();

    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
    bool targeted_ = false;
    int touchPriority_ = 0;
    Swallow swallow_ = Swallow::No;
};

}  // namespace engine
