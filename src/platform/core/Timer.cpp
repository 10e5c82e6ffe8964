/*
 * Turns one scheduler interval into timer events. A nonzero _id is the whole running state: start
 * sets it, stop clears it, and in between the scheduler calls tick, which counts and dispatches.
 */
#include "platform/core/Timer.hpp"

namespace platform {

Timer::Timer(Scheduler& scheduler, double delayMs, int repeatCount)
    : _scheduler(&scheduler), _schedulerAlive(scheduler.watch()), _delay(delayMs), _repeatCount(repeatCount)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start()
{
    if (running() || !_schedulerAlive.alive()) {
        return;
    }
    _id = _scheduler->setInterval(_delay, _life.guard([this] { tick(); }));
}

void Timer::stop()
{
    if (_id != 0 && _schedulerAlive.alive()) {
        _scheduler->clear(_id);
    }
    _id = 0;
}

void Timer::reset()
{
    stop();
    _count = 0;
}

void Timer::setDelay(double delayMs)
{
    _delay = delayMs;
    if (running()) {
        stop();
        start();
    }
}

void Timer::tick()
{
    ++_count;
    const bool last = _repeatCount > 0 && _count >= _repeatCount;
    // Stops before dispatching, so a listener sees the timer stopped and may start it again.
    if (last) {
        stop();
    }
    // A listener may destroy the timer, so the second dispatch needs this check.
    const auto alive = _life.watch();
    dispatchEventWith(std::string(Event::TIMER));
    if (last && alive.alive()) {
        dispatchEventWith(std::string(Event::TIMER_COMPLETE));
    }
}

} // namespace platform
