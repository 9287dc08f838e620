#pragma once

#include <span>

#include "Core/Geometry.h"

namespace engine {

struct Touch {
    /// The same from the touch's beginning to its end.
    int id = 0;
    /// In window pixels, y upwards.
    Vec2 location;
    /// A key that stands in for a finger. Only multi-touch handlers get it, so it never presses a button.
    bool fromKey = false;
};

using Touches = std::span<const Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Whether a targeted handler keeps the touches it claims from the handlers after it.
enum class Swallow { No, Yes };

class TouchHandler {
public:
    // As a targeted handler. Answering true claims the touch; only then does the rest of it come.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    // As a multi-touch handler: every touch that began while it was registered and that nobody swallowed.
    virtual void onTouchesBegan(Touches) {}
    virtual void onTouchesMoved(Touches) {}
    virtual void onTouchesEnded(Touches) {}
    virtual void onTouchesCancelled(Touches) {}

protected:
    ~TouchHandler() = default;
};

}  // namespace engine
