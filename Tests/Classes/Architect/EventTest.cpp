/*
 * Checks that a send keeps its order when a listener destroys listeners, destroys the dispatcher
 * or sends again halfway through. Each listener adds its letter to one shared journal and then
 * runs the reaction that a test gave it, if any. One call of send() returns the letters of that
 * event and empties the journal for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "Architect/Event.h"

namespace nubbo {
namespace {

struct Listener : EventListener {
    Listener(std::string& journal, char name) : journal(journal), name(name) {}

    void onEvent(const Event&) override {
        journal += name;
        // Taken out before the call, so it runs once even if it sends again, and outlives this
        // listener if it destroys it.
        if (const auto once = std::exchange(reaction, nullptr)) once();
    }

    std::string& journal;
    char name;
    std::function<void()> reaction;
};

struct Events : testing::Test {
    Events() {
        for (Listener* listener : {a.get(), b.get(), c.get()}) dispatcher->addListener(listener);
    }

    std::string send() {
        dispatcher->sendEvent({});
        return std::exchange(journal, "");
    }

    std::string journal;
    std::unique_ptr<EventDispatcher> dispatcher = std::make_unique<EventDispatcher>();
    std::unique_ptr<Listener> a = std::make_unique<Listener>(journal, 'a');
    std::unique_ptr<Listener> b = std::make_unique<Listener>(journal, 'b');
    std::unique_ptr<Listener> c = std::make_unique<Listener>(journal, 'c');
};

TEST_F(Events, ReachEachListenerOnceInOrderOfRegistration) {
    dispatcher->addListener(a.get());
    dispatcher->addListener(nullptr);
    EXPECT_EQ(send(), "abc");
}

TEST_F(Events, AListenerMayDestroyItselfOrTheNextOne) {
    a->reaction = [&] { a.reset(), b.reset(); };
    EXPECT_EQ(send(), "ac");
    EXPECT_EQ(send(), "c");
}

TEST_F(Events, AListenerMayDestroyTheDispatcher) {
    b->reaction = [&] { dispatcher.reset(); };
    EXPECT_EQ(send(), "ab");
}

TEST_F(Events, ASendFromInsideASendCompletesBoth) {
    // The outer send notes "ab", the inner one "abc", and then the outer goes on to c: "ababcc".
    b->reaction = [&] { dispatcher->sendEvent({}); };
    EXPECT_EQ(send(), "ababcc");
}

}  // namespace
}  // namespace nubbo
