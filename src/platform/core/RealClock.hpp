#pragma once

#include "platform/core/Clock.hpp"

#include <chrono>

namespace platform {

// Monotonic wall clock; zero at construction.
class RealClock final : public Clock {
public:
    RealClock();
    double now() const override;

private:
    std::chrono::steady_clock::time_point _start;
};

} // namespace platform
