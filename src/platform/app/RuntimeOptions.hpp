#pragma once

#include "platform/app/WindowOptions.hpp"
#include "platform/core/Clock.hpp"

#include <memory>

namespace platform {

// What a Runtime is made with.
struct RuntimeOptions {
    // Offscreen window and software renderer.
    bool headless = false;
    WindowOptions window;
    // The logical stage in points.
    double stageWidth = 800.0;
    double stageHeight = 600.0;
    // null: a RealClock. Headless runs that must not depend on the machine's speed hand in a
    // clock that they move themselves.
    std::unique_ptr<Clock> clock;
};

} // namespace platform
