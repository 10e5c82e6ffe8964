/*
 * Builds options that own a new ManualClock and gives the caller a plain pointer to it, taken
 * before the move empties manual.
 */
#include "doubles/app/HeadlessOptions.hpp"

#include "doubles/core/ManualClock.hpp"

#include <memory>

namespace platform {

RuntimeOptions headlessOptions(ManualClock*& clock, int width, int height)
{
    RuntimeOptions options;
    options.headless = true;
    options.window.width = width;
    options.window.height = height;
    auto manual = std::make_unique<ManualClock>();
    clock = manual.get();
    options.clock = std::move(manual);
    return options;
}

} // namespace platform
