#pragma once

#include "platform/core/Clock.hpp"

namespace platform {

// A clock that only moves when told to: the clock of headless runs and tests.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double startMs = 0.0) : _now(startMs) {}

    double now() const override { return _now; }

    // Moves time forward by ms milliseconds (negative values are ignored: time never goes back).
    void advance(double ms)
    {
        if (ms > 0.0) {
            _now += ms;
        }
    }

private:
    double _now;
};

} // namespace platform
