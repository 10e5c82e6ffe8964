/*
 * Keeps scheduled calls in two maps that must change together: _entries finds a call by its id,
 * and _queue orders the same calls by due time and then sequence number. schedule adds to both,
 * while clear and update remove from both. update settles a call's bookkeeping before running it,
 * so the callback may schedule, clear or even destroy the scheduler.
 */
#include "platform/core/Scheduler.hpp"

#include "platform/core/Clock.hpp"

#include <algorithm>

namespace platform {

namespace {
// Shortest interval of a repeating call: a shorter one would fire without end in one update.
constexpr double MIN_INTERVAL_MS = 1.0;
} // namespace

Scheduler::Scheduler(const Clock& clock) : _clock(clock)
{
}

TimeoutId Scheduler::setTimeout(double delayMs, std::function<void()> fn)
{
    return schedule(std::max(0.0, delayMs), 0.0, std::move(fn));
}

TimeoutId Scheduler::setInterval(double intervalMs, std::function<void()> fn)
{
    const double interval = std::max(MIN_INTERVAL_MS, intervalMs);
    return schedule(interval, interval, std::move(fn));
}

TimeoutId Scheduler::schedule(double delayMs, double interval, std::function<void()> fn)
{
    const TimeoutId id = _nextId++;
    const Key key{_clock.now() + delayMs, _nextSeq++};
    // Tagged with the current pass: a call made during an update waits for the next one.
    _entries.emplace(id, Entry{key, interval, _pass, std::make_shared<std::function<void()>>(std::move(fn))});
    _queue.emplace(key, id);
    return id;
}

bool Scheduler::clear(TimeoutId id)
{
    const auto it = _entries.find(id);
    if (it == _entries.end()) {
        return false;
    }
    _queue.erase(it->second.key);
    _entries.erase(it);
    return true;
}

void Scheduler::update()
{
    const double now = _clock.now();
    ++_pass;
    const auto alive = _life.watch();
    auto it = _queue.begin();
    while (it != _queue.end() && it->first.due <= now) {
        const TimeoutId id = it->second;
        Entry& entry = _entries.at(id);
        if (entry.pass == _pass) {
            ++it;
            continue;
        }
        // Shares ownership of the function, which must outlive its entry when the call is a
        // one-shot or clears itself.
        const auto fn = entry.fn;
        _queue.erase(it);
        if (entry.interval > 0.0) {
            // Counts from the old due time, not from now: with interval 10, first due at 10 and
            // now 35, it fires for 10, 20 and 30 and stays due at 40.
            entry.key = Key{entry.key.due + entry.interval, _nextSeq++};
            _queue.emplace(entry.key, id);
        } else {
            _entries.erase(id);
        }
        (*fn)();
        // The callback may have destroyed the scheduler, so no member can be touched before this
        // check.
        if (!alive.alive()) {
            return;
        }
        // Starts again at the front, since the callback may have erased the entry any saved
        // iterator points to.
        it = _queue.begin();
    }
}

} // namespace platform
