/*
 * Reports milliseconds since construction, fractions included, from a steady clock, so changes to
 * the system time do not move it.
 */
#include "platform/core/RealClock.hpp"

namespace platform {

RealClock::RealClock() : _start(std::chrono::steady_clock::now())
{
}

double RealClock::now() const
{
    const auto elapsed = std::chrono::steady_clock::now() - _start;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

} // namespace platform
