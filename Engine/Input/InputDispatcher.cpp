/*
 * Queues input from the host and hands it out when the director asks for it. queueTouch keeps
 * touchesDown_ in step with the host and drops moves and ends of touches that are not down.
 * deliverQueued sends a beginning along the sorted handlers_ until a swallowing handler claims it,
 * and sends later phases only to entries that noted the touch's id. Registrations are shared, so
 * an id noted while walking a copy of the list also shows in the list itself.
 */
#include "Input/InputDispatcher.h"

#include <algorithm>

#include "Scene/Layer.h"

namespace engine {

struct InputDispatcher::Registration {
    // Keeps the handler's object alive while it is registered, since the handler itself is a bare
    // pointer.
    Ref<Object> owner;
    TouchHandler* handler;
    bool targeted;
    int priority;
    Swallow swallow;
    /// The touches whose beginning it took.
    std::vector<int> touchIds;

    // Targeted handlers stand ahead of multi-touch ones, then lower numbers come first. The <=
    // puts a newcomer ahead of its equals: a targeted 0 added to -128, 0 and 5 lands between -128
    // and the older 0.
    bool goesBefore(const Registration& other) const {
        return targeted != other.targeted ? targeted : priority <= other.priority;
    }

    void tell(TouchPhase phase, const Touch& touch) const {
        const Touches touches(&touch, 1);
        switch (phase) {
            // Only multi-touch handlers get here, as beginTouch asks targeted ones directly and
            // needs their answer.
            case TouchPhase::Began: return handler->onTouchesBegan(touches);
            case TouchPhase::Moved: return targeted ? handler->onTouchMoved(touch) : handler->onTouchesMoved(touches);
            case TouchPhase::Ended: return targeted ? handler->onTouchEnded(touch) : handler->onTouchesEnded(touches);
            case TouchPhase::Cancelled:
                return targeted ? handler->onTouchCancelled(touch) : handler->onTouchesCancelled(touches);
        }
    }
};

InputDispatcher::InputDispatcher() = default;
InputDispatcher::~InputDispatcher() = default;

void InputDispatcher::queueTouch(TouchPhase phase, const Touch& touch) {
    // The old entry goes whatever the phase is. A beginning or a move puts the touch back with its
    // new location; an end or a cancel leaves it out.
    const bool wasDown = std::erase_if(touchesDown_, [&](const Touch& other) { return other.id == touch.id; }) > 0;
    // A host that lost the end of a touch must not leave its handlers waiting for it.
    if (phase == TouchPhase::Began && wasDown) queue_.push_back({TouchPhase::Cancelled, touch});
    // A finger may go on moving after queueCancelAll, but its touch is no longer down, so nothing
    // more of it is queued until it begins anew.
    if (phase != TouchPhase::Began && !wasDown) return;
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) touchesDown_.push_back(touch);
    queue_.push_back({phase, touch});
}

void InputDispatcher::queueBackKey() {
    // The phase is only a filler: deliverQueued checks for a missing touch before it looks at the
    // phase.
    queue_.push_back({TouchPhase::Ended, std::nullopt});
}

void InputDispatcher::queueCancelAll() {
    for (const Touch& touch : std::exchange(touchesDown_, {})) queue_.push_back({TouchPhase::Cancelled, touch});
}

void InputDispatcher::add(Ref<Object> owner, TouchHandler* handler, bool targeted, int priority, Swallow swallow) {
    if (std::ranges::any_of(handlers_, [&](const auto& other) { return other->handler == handler; })) return;
    auto added = std::make_shared<Registration>(Registration{std::move(owner), handler, targeted, priority, swallow});
    const auto place = std::ranges::find_if(handlers_, [&](const auto& other) { return added->goesBefore(*other); });
    handlers_.insert(place, std::move(added));
}

void InputDispatcher::remove(TouchHandler* handler) {
    const auto place = std::ranges::find_if(handlers_, [&](const auto& other) { return other->handler == handler; });
    if (place == handlers_.end()) return;
    // The list may hold the last reference, and a handler may be removing itself from inside its
    // own callback.
    keepUntilFrameEnd((*place)->owner);
    handlers_.erase(place);
}

void InputDispatcher::putBehind(TouchHandler* handler, TouchHandler* other) {
    const auto find = [this](const TouchHandler* wanted) {
        return std::ranges::find_if(handlers_, [&](const auto& entry) { return entry->handler == wanted; });
    };
    const auto moved = find(handler);
    const auto ahead = find(other);
    if (moved == handlers_.end() || ahead == handlers_.end() || moved > ahead) return;
    // Moving past an entry of another kind or priority would break the sorting that add relies on
    // to find its place.
    if ((*moved)->targeted != (*ahead)->targeted || (*moved)->priority != (*ahead)->priority) return;
    // With handler at index 1 and other at index 3, a b c d becomes a c d b.
    std::rotate(moved, moved + 1, ahead + 1);
}

void InputDispatcher::cancelTouchesBehind(TouchHandler* handler) {
    const auto place = std::ranges::find_if(handlers_, [&](const auto& other) { return other->handler == handler; });
    if (place == handlers_.end()) return;
    const std::vector<std::shared_ptr<Registration>> behind(place + 1, handlers_.end());
    for (const auto& entry : behind) {
        // The ids are taken out before the handler is told, so continueTouch passes it by for the
        // rest of those touches.
        for (const int id : std::exchange(entry->touchIds, {})) {
            const auto down = std::ranges::find(touchesDown_, id, &Touch::id);
            // A touch whose end is already queued has left touchesDown_, so its cancel carries
            // just the id and a default location.
            entry->tell(TouchPhase::Cancelled, down != touchesDown_.end() ? *down : Touch{id});
        }
    }
}

void InputDispatcher::addBackKeyLayer(Layer* layer) {
    if (std::ranges::none_of(backKeyLayers_, [&](const Weak<Layer>& other) { return other.get() == layer; })) {
        backKeyLayers_.insert(backKeyLayers_.begin(), layer);
    }
}

void InputDispatcher::removeBackKeyLayer(Layer* layer) {
    std::erase_if(backKeyLayers_, [&](const Weak<Layer>& other) { return other.get() == layer; });
}

void InputDispatcher::deliverQueued(bool touchesMayBegin) {
    // The queue is emptied first, so input that handlers queue meanwhile waits for the next call.
    for (const auto& [phase, touch] : std::exchange(queue_, {})) {
        if (!touch) {
            deliverBackKey();
        } else if (phase != TouchPhase::Began) {
            continueTouch(phase, *touch);
        } else if (touchesMayBegin) {
            // When beginnings are not allowed, the touch is dropped here and no entry notes its
            // id, so its later moves and end reach nobody either.
            beginTouch(*touch);
        }
    }
}

// Each delivery walks a copy of the list, which is what makes changes wait until it is over.
void InputDispatcher::beginTouch(const Touch& touch) {
    for (const auto& entry : std::vector(handlers_)) {
        if (!entry->targeted) {
            entry->touchIds.push_back(touch.id);
            entry->tell(TouchPhase::Began, touch);
        } else if (!touch.fromKey && entry->handler->onTouchBegan(touch)) {
            entry->touchIds.push_back(touch.id);
            // Multi-touch handlers stand behind all targeted ones, so a swallowed touch reaches
            // none of them.
            if (entry->swallow == Swallow::Yes) return;
        }
    }
}

void InputDispatcher::continueTouch(TouchPhase phase, const Touch& touch) {
    for (const auto& entry : std::vector(handlers_)) {
        if (std::ranges::count(entry->touchIds, touch.id) == 0) continue;
        // Forgotten before the callback, so that a cancelTouchesBehind called from inside it
        // cannot cancel a touch that is already over.
        if (phase != TouchPhase::Moved) std::erase(entry->touchIds, touch.id);
        entry->tell(phase, touch);
    }
}

void InputDispatcher::deliverBackKey() {
    for (const Weak<Layer>& layer : std::vector(backKeyLayers_)) {
        // A layer called earlier in this loop may have destroyed this one or taken it off the
        // stage.
        if (layer && layer->isOnStage()) layer->onBackKey();
    }
}

void InputDispatcher::clear() {
    // handlers_ is already empty when the old registrations are released, so an owner that calls
    // remove as it dies finds an empty list, not one half torn down.
    std::exchange(handlers_, {});
    backKeyLayers_.clear();
    queue_.clear();
    touchesDown_.clear();
}

}  // namespace engine
