#pragma once

#include "platform/app/RuntimeOptions.hpp"

namespace platform {

class ManualClock;

// The options of a headless Runtime (offscreen window of width × height pixels, software renderer)
// that runs on a ManualClock: clock is set to that clock, which the caller moves and which lives as
// long as the Runtime made with the options.
RuntimeOptions headlessOptions(ManualClock*& clock, int width = 800, int height = 600);

} // namespace platform
