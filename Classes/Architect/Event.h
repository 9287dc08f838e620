// How something that finishes later (an alert, a web request) answers whoever asked, without knowing its class.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "App/Prelude.h"

namespace nubbo {

class EventDispatcher;

enum E_EVENT_TYPE : std::int32_t {
    E_EVENT_CONFIRM_OK = 0,
    E_EVENT_CONFIRM_CLOSED = 1,
    E_EVENT_COIN_FAILED = 2,
    E_EVENT_COIN_SUCCESS = 3,
    E_EVENT_COIN_NOT_ENOUGH = 4,
    E_EVENT_COIN_ALREADY_GIVEN = 5,
    E_EVENT_EVENTSKIN_FAILED = 6,
    E_EVENT_EVENTSKIN_WON = 7,
    E_EVENT_EVENTSKIN_NOT_WON = 8,
    E_EVENT_NONE = 15,
};

/// What the caller of a popup gets back with the answer: a number, or a pointer cast to one.
using UserData = std::intptr_t;

struct Event {
    Event() = default;
    Event(EventDispatcher* sender, E_EVENT_TYPE type) : sender(sender), type(type) {}

    /// Forgets everything but the sender.
    void clear() { *this = Event(sender, E_EVENT_NONE); }

    EventDispatcher* sender = nullptr;
    E_EVENT_TYPE type = E_EVENT_NONE;
    /// From a popup: its tag and its user data. From the wallet: the request and the coin balance.
    std::array<std::intptr_t, 4> intParam{};
    /// From the web service: its error message first.
    std::array<std::string, 4> strParam;
};

/// Registrations are known to both sides, so either may be destroyed at any time, even during a send.
class EventListener {
public:
    EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;
    virtual ~EventListener();

    /// The event is valid only during the call.
    virtual void onEvent(const Event& event) = 0;

private:
    friend class EventDispatcher;

    void _onDispatcherAdded(EventDispatcher* dispatcher) { dispatchers_.push_back(dispatcher); }
    void _onDispatcherDisposed(EventDispatcher* dispatcher);

    std::vector<EventDispatcher*> dispatchers_;
};

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// Ignores null, and a listener that is already registered.
    void addListener(EventListener* listener);
    void removeListener(EventListener* listener);

    /// Calls the listeners at once, in the order they registered. One that is added meanwhile waits for the next
    /// event; one that is removed before its turn is not called.
    void sendEvent(const Event& event);

private:
    using Listeners = std::vector<EventListener*>;

    Listeners listeners_;
    /// Who is still to be called, for each send under way. Shared, since a listener may destroy the dispatcher.
    std::vector<std::shared_ptr<Listeners>> sends_;
};

}  // namespace nubbo
