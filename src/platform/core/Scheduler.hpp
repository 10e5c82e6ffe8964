#pragma once

#include "platform/core/LifeToken.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace platform {

class Clock;

// Identifies a scheduled call; 0 is never used.
using TimeoutId = std::uint64_t;

// One-shot timeouts and repeating intervals on the wall clock. `update` runs, in the order of
// their due times (ties in the order they were scheduled), every call that is due; a repeating
// call that fell behind fires once for every interval it missed. A call scheduled during an
// update fires in a later update at the earliest, so a zero delay never loops.
class Scheduler final {
public:
    explicit Scheduler(const Clock& clock);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls fn once, delayMs milliseconds from now (or at the next update for a delay <= 0).
    TimeoutId setTimeout(double delayMs, std::function<void()> fn);
    // Calls fn every intervalMs milliseconds (at least 1 ms) from now until cleared.
    TimeoutId setInterval(double intervalMs, std::function<void()> fn);
    // Cancels a timeout or interval; false when it already fired (one-shot) or was cleared.
    bool clear(TimeoutId id);
    bool isPending(TimeoutId id) const { return _entries.contains(id); }
    std::size_t pendingCount() const { return _entries.size(); }

    // Fires every call due at the clock's current time. Called once a frame by the main loop.
    void update();

    const Clock& clock() const { return _clock; }
    // Lets objects that hold a reference to the scheduler see whether it still exists.
    LifeToken::Watch watch() const { return _life.watch(); }

private:
    struct Key {
        double due;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
    };
    struct Entry {
        Key key;
        double interval;    // 0 for a one-shot timeout
        std::uint64_t pass; // the update pass during which it was scheduled
        std::shared_ptr<std::function<void()>> fn;
    };

    TimeoutId schedule(double delayMs, double interval, std::function<void()> fn);

    const Clock& _clock;
    std::map<Key, TimeoutId> _queue;
    std::unordered_map<TimeoutId, Entry> _entries;
    TimeoutId _nextId = 1;
    std::uint64_t _nextSeq = 1;
    std::uint64_t _pass = 0;
    LifeToken _life;
};

} // namespace platform
