#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/LifeToken.hpp"
#include "platform/core/Scheduler.hpp"

namespace platform {

// A repeating timer on the scheduler's wall clock. While running it dispatches Event::TIMER every
// `delay` milliseconds; with a repeat count above 0 it stops after that many ticks and then
// dispatches Event::TIMER_COMPLETE. Destroying the timer stops it; a timer that outlives its
// scheduler simply never fires again.
class Timer final : public EventDispatcher {
public:
    // delayMs: milliseconds between ticks; repeatCount: ticks before it stops, 0 for no end.
    Timer(Scheduler& scheduler, double delayMs, int repeatCount = 0);
    ~Timer() override;

    // Starts counting a full delay from now; does nothing while running.
    void start();
    // Stops ticking; the tick count is kept.
    void stop();
    // Stops and sets the tick count back to 0.
    void reset();

    bool running() const { return _id != 0; }
    // Ticks since the last reset.
    int currentCount() const { return _count; }
    // Milliseconds between ticks; a new delay applies from the next start (it restarts a running timer).
    double delay() const { return _delay; }
    void setDelay(double delayMs);
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count; }

private:
    void tick();

    Scheduler* _scheduler;
    LifeToken::Watch _schedulerAlive;
    double _delay;
    int _repeatCount;
    int _count = 0;
    TimeoutId _id = 0;
    LifeToken _life;
};

} // namespace platform
