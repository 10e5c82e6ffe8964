#pragma once

#include "platform/app/SdlBackend.hpp"

namespace platform {

// SDL's offscreen video driver with a software renderer: the same drawing code as the window,
// without a display. SDL's dummy audio driver is chosen too, so that sound runs silently.
class HeadlessBackend final : public SdlBackend {
public:
    // width, height: the offscreen window's pixels. Throws std::runtime_error with SDL's message.
    HeadlessBackend(int width, int height);

    int refreshRate() override { return 0; }
    bool headless() const override { return true; }
    // Changes the window's size, as a user dragging its border would.
    void resize(int width, int height);
};

} // namespace platform
