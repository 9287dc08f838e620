/*
 * Tests timers, updates and actions by stepping 60 frames to the second and counting the calls on
 * a node. Tickers count first and then run a callback that the test supplies, which lets a test
 * change the schedule from inside a call.
 */
#include "Engine/StageTest.h"

namespace engine {
namespace {

class Ticker : public Node {
public:
    void tick(float seconds) {
        // Counted before the callback, which therefore sees 1 on the first tick.
        ++ticks;
        secondsTold += seconds;
        whenTicked();
    }
    void tock() { ++tocks; }
    void update(float) override { whenUpdated(); }

    int ticks = 0;
    int tocks = 0;
    float secondsTold = 0;
    std::function<void()> whenTicked = [] {};
    std::function<void()> whenUpdated = [] {};
};

class Timers : public StageTest {
protected:
    Ticker* addTicker() { return scene->addChild(make<Ticker>()); }
};

TEST_F(Timers, CarryTheirRemainderAndFireAtMostOnceAFrame) {
    for (const auto& [interval, ticksInASecond] : {std::pair{0.02f, 50}, {0.1f, 10}, {1.0f, 1}, {0.001f, 60}}) {
        Ticker* ticker = addTicker();
        ticker->schedule(&Ticker::tick, interval);
        // Scheduling the same method again must not add a second timer, or the counts below would
        // double.
        ticker->schedule(&Ticker::tick, interval);

        step(60);

        // At 0.02 seconds a timer that dropped its remainder would fire every second frame, 30
        // times instead of 50. At 0.001 about 16 intervals pass in a frame, yet it fires once, so
        // 60 times.
        EXPECT_EQ(ticker->ticks, ticksInASecond) << interval;
        EXPECT_NEAR(ticker->secondsTold, 1, 1e-3) << interval;
    }
}

TEST_F(Timers, ActionsComeFirstThenUpdatesInTheOrderScheduledThenTimers) {
    Ticker* older = addTicker();
    Ticker* younger = addTicker();
    older->whenTicked = [&] { journal.emplace_back("timer"); };
    older->whenUpdated = [&] { journal.emplace_back("older"); };
    younger->whenUpdated = [&] { journal.emplace_back("younger"); };
    older->schedule(&Ticker::tick);
    younger->scheduleUpdate();
    older->scheduleUpdate();
    younger->run(note("action"));

    step();

    // Younger comes before older because it asked for updates first. The timer was scheduled first
    // and the action last, yet they run in the opposite order.
    EXPECT_EQ(journal, (Journal{"action", "younger", "older", "timer"}));
}

TEST_F(Timers, APauseKeepsTheElapsedTimeAndEndsWithTheLastTimer) {
    Ticker* ticker = addTicker();
    Ticker* child = ticker->addChild(make<Ticker>());
    ticker->schedule(&Ticker::tick, 1);
    child->schedule(&Ticker::tick, 1);
    step(40);
    ticker->pause();
    // Pauses do not add up: the single resume below ends both. Nor do they reach the child, which
    // ticks twice in 140 frames.
    ticker->pause();
    step(100);
    EXPECT_EQ(ticker->ticks, 0);
    EXPECT_EQ(child->ticks, 2);

    ticker->resume();
    step(20);
    // The 40 frames before the pause and the 20 after it make up the full second.
    EXPECT_EQ(ticker->ticks, 1);

    ticker->pause();
    ticker->schedule(&Ticker::tock);
    step();
    EXPECT_EQ(ticker->tocks, 0);
    // Removing the last timer also ends the pause, so the next one runs without a resume.
    ticker->unscheduleAll();
    ticker->schedule(&Ticker::tock);
    step();
    EXPECT_EQ(ticker->tocks, 1);
}

TEST_F(Timers, ACallbackMayRescheduleItselfOrRemoveOthers) {
    Ticker* ticker = addTicker();
    Ticker* sibling = addTicker();
    ticker->whenTicked = [&] {
        ticker->unschedule(&Ticker::tock);
        if (ticker->ticks == 1) sibling->removeFromParent();
        if (ticker->ticks < 3) ticker->scheduleOnce(&Ticker::tick, 0.5f);
    };
    sibling->whenTicked = [] { FAIL(); };
    ticker->scheduleOnce(&Ticker::tick, 0);
    ticker->schedule(&Ticker::tock);
    sibling->schedule(&Ticker::tick);

    step(60);
    // The ticks come about 30 frames apart, in frames 1, 31 and 61, so two fit into the first 60.
    EXPECT_EQ(ticker->ticks, 2);
    step(120);
    EXPECT_EQ(ticker->ticks, 3);
    // The tick was scheduled ahead of the tock and unschedules it in the first frame, before its
    // turn.
    EXPECT_EQ(ticker->tocks, 0);
}

}  // namespace
}  // namespace engine
