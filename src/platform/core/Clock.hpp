#pragma once

namespace platform {

// The run-time clock: milliseconds since the application started.
// The real clock reads the system's monotonic counter; tests hand the runtime a
// manual clock of their own and move time forward themselves.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds elapsed since the clock was made (or since start for the real one).
    virtual double now() const = 0;
};

} // namespace platform
