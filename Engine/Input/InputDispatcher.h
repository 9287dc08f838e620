// Carries touches and the back key from the host to whoever registered for them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Core/Ref.h"
#include "Input/TouchHandler.h"

namespace engine {

class Layer;

class InputDispatcher {
public:
    InputDispatcher();
    ~InputDispatcher();

    // For the host. What is queued is delivered in the next frame, in order.

    void queueTouch(TouchPhase phase, const Touch& touch);
    void queueBackKey();
    /// Cancels every touch that is down, as when the application loses the screen.
    void queueCancelAll();

    // For the game. A layer registers itself; any other handler does so as it enters the stage and leaves it.
    // Changes take effect after the touch being delivered. Adding twice, or removing what is absent, does nothing.

    /// The lowest priority number is asked first, and the newest among equals.
    template <class T>
    void addTargeted(T* handler, int priority, Swallow swallow) {
        add(handler, handler, true, priority, swallow);
    }
    template <class T>
    void addMultiTouch(T* handler) {
        add(handler, handler, false, 0, Swallow::No);
    }
    void remove(TouchHandler* handler);
    /// Asks a targeted handler right after another of its priority that is now asked after it; the rest keep their
    /// order. It keeps its touches.
    void putBehind(TouchHandler* handler, TouchHandler* other);
    /// Cancels the touches that the handlers asked after this one have taken, as a window that comes up over them
    /// does: a finger that was already down must not press what now lies under it.
    void cancelTouchesBehind(TouchHandler* handler);

    /// Every registered layer gets the back key, the newest first.
    void addBackKeyLayer(Layer* layer);
    void removeBackKeyLayer(Layer* layer);

    // For the director.

    void deliverQueued(bool touchesMayBegin);
    void clear();

private:
    struct Registration;
    struct QueuedInput {
        TouchPhase phase;
        /// Nothing for the back key.
        std::optional<Touch> touch;
    };

    void add(Ref<Object> owner, TouchHandler* handler, bool targeted, int priority, Swallow swallow);
    void beginTouch(const Touch& touch);
    void continueTouch(TouchPhase phase, const Touch& touch);
    void deliverBackKey();

    /// In the order in which they are asked.
    std::vector<std::shared_ptr<Registration>> handlers_;
    std::vector<Weak<Layer>> backKeyLayers_;
    std::vector<QueuedInput> queue_;
    /// As the host sees them, the queue included.
    std::vector<Touch> touchesDown_;
};

}  // namespace engine
