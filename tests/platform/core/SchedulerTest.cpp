/*
 * Checks delayed calls and repeating timers on a clock moved by hand. Nothing fires when the clock
 * advances; due calls run inside Scheduler::update(), so each test advances first and updates
 * after. The tests also cover lifetimes: a timer destroyed in its own tick, a timer outliving its
 * scheduler, and callbacks guarded by an owner that has gone.
 */
#include "platform/core/Scheduler.hpp"

#include "doubles/core/ManualClock.hpp"
#include "platform/core/LifeToken.hpp"
#include "platform/core/Timer.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Event;
using platform::ManualClock;
using platform::Scheduler;
using platform::Timer;

TEST(Scheduler, FiresTimeoutsAndTimerTicksInDueOrder)
{
    ManualClock clock;
    Scheduler s(clock);
    std::vector<std::string> log;
    // Logs the clock's reading, not the due time: 9 + 40 gives "t30@49", so a late call sees the
    // present time.
    s.setTimeout(30, [&] { log.push_back("t30@" + std::to_string(int(clock.now()))); });
    s.setTimeout(10, [&] { log.push_back("t10"); });
    const auto cancelled = s.setTimeout(20, [&] { log.push_back("t20"); });
    s.setTimeout(10, [&] { log.push_back("t10b"); });
    // Ticks every 15 ms, three times, so at 15, 30 and 45, all before the late update at 49.
    Timer timer(s, 15, 3);
    timer.addEventListener(Event::TIMER,
                           [&](Event&) { log.push_back("tick" + std::to_string(timer.currentCount())); });
    timer.addEventListener(Event::TIMER_COMPLETE, [&](Event&) { log.push_back("done"); });
    timer.start();
    EXPECT_TRUE(s.clear(cancelled));

    clock.advance(9);
    s.update();
    EXPECT_TRUE(log.empty());

    // One late update catches up every due call in time order (10, 10, 15, 30, 30, 45), ties in the
    // order they were scheduled: the timeout due at 30 before the tick rescheduled to 30.
    clock.advance(40);
    s.update();
    EXPECT_EQ(log, (std::vector<std::string>{"t10", "t10b", "tick1", "t30@49", "tick2", "tick3", "done"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, CallsMadeDuringAnUpdateWaitForTheNext)
{
    ManualClock clock;
    Scheduler s(clock);
    int inner = 0;
    // If the inner call ran in the same update, a callback that keeps rescheduling itself with
    // delay 0 would never let update() return.
    s.setTimeout(0, [&] { s.setTimeout(0, [&] { ++inner; }); });
    s.update();
    EXPECT_EQ(inner, 0);
    s.update();
    EXPECT_EQ(inner, 1);
}

TEST(Timer, StopsRestartsAndSurvivesItsOwnDestruction)
{
    ManualClock clock;
    Scheduler s(clock);
    auto timer = std::make_unique<Timer>(s, 30);
    int ticks = 0;
    timer->addEventListener(Event::TIMER, [&](Event&) {
        if (++ticks == 2) {
            // Destroys the timer, and with it this listener, from inside its own tick.
            timer.reset();
        }
    });
    timer->start();
    clock.advance(29);
    s.update();
    EXPECT_EQ(ticks, 0);
    clock.advance(1);
    s.update();
    EXPECT_EQ(ticks, 1);
    timer->stop();
    clock.advance(100);
    s.update();
    EXPECT_EQ(ticks, 1);
    // Restarts counting from now: the clock stands at 130, so ticks are due at 160 and 190.
    timer->start();
    // At 195 both ticks are due, but the one at 160 destroys the timer. The one at 190 must then
    // not run, so the count stays at 2 and nothing is left pending.
    clock.advance(65);
    s.update();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Timer, OutlivingItsSchedulerIsHarmless)
{
    ManualClock clock;
    auto s = std::make_unique<Scheduler>(clock);
    Timer timer(*s, 10);
    timer.start();
    // The timer was built on this scheduler and is still running when it goes. stop() and start()
    // must notice that, and start() leaves the timer not running.
    s.reset();
    timer.stop();
    timer.start();
    EXPECT_FALSE(timer.running());
}

TEST(LifeToken, GuardedCallbacksDoNothingOnceTheOwnerIsGoneOrReset)
{
    struct Owner {
        platform::LifeToken life;
    };
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    // The wrapper passes its arguments on while the token is alive, and afterwards does nothing
    // when called.
    auto callback = owner->life.guard([&calls](int n) { calls += n; });
    callback(2);
    EXPECT_EQ(calls, 2);
    owner->life.reset();
    callback(5);
    EXPECT_EQ(calls, 2) << "reset ends the watches handed out before";
    // Guarded after the reset, so it is tied to the renewed token; destroying the owner is what
    // silences this one.
    auto fresh = owner->life.guard([&calls] { ++calls; });
    owner.reset();
    fresh();
    EXPECT_EQ(calls, 2);
}
