/*
 * Delivers events to registered listeners and keeps both sides' lists in step. Each destructor
 * undoes its registrations through removeListener, which also strikes the listener from sends
 * under way.
 */
#include "Architect/Event.h"

#include <algorithm>

namespace nubbo {

EventListener::~EventListener() {
    while (!dispatchers_.empty()) dispatchers_.back()->removeListener(this);
}

void EventListener::_onDispatcherDisposed(EventDispatcher* dispatcher) {
    std::erase(dispatchers_, dispatcher);
}

EventDispatcher::~EventDispatcher() {
    while (!listeners_.empty()) removeListener(listeners_.back());
}

void EventDispatcher::addListener(EventListener* listener) {
    if (!listener || std::ranges::count(listeners_, listener) > 0) return;
    listeners_.push_back(listener);
    listener->_onDispatcherAdded(this);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (std::erase(listeners_, listener) == 0) return;
    listener->_onDispatcherDisposed(this);
    for (const auto& waiting : sends_) std::erase(*waiting, listener);
}

void EventDispatcher::sendEvent(const Event& event) {
    std::erase_if(sends_, [](const auto& waiting) { return waiting->empty(); });
    // The local pointer keeps this queue alive if a listener destroys the dispatcher, whose
    // destructor empties it and so ends the loop.
    const auto waiting = sends_.emplace_back(std::make_shared<Listeners>(listeners_));
    while (!waiting->empty()) {
        EventListener* listener = waiting->front();
        // Taken out before the call, since the listener may destroy itself in it.
        waiting->erase(waiting->begin());
        listener->onEvent(event);
    }
}

}  // namespace nubbo
