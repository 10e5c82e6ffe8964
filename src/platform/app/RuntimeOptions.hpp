#pragma once

#include "platform/app/WindowOptions.hpp"
#include "platform/core/Clock.hpp"

#include <memory>

namespace platform {

// What a Runtime is made with.
struct RuntimeOptions {
    // Offscreen window, software renderer and, unless a clock is given, a ManualClock.
    bool headless = false;
    WindowOptions window;
    // The logical stage in points.
    double stageWidth = 800.0;
    double stageHeight = 600.0;
    // null: a RealClock for a window, a ManualClock when headless.
    std::unique_ptr<Clock> clock;
};

} // namespace platform
