#pragma once

#include "platform/app/SdlBackend.hpp"
#include "platform/app/WindowOptions.hpp"

namespace platform {

// A desktop window (resizable) with a GPU renderer asked to wait for vsync; takes SDL's software
// renderer when there is no GPU, or when the OpenGL it got runs on the CPU and the user did not
// name a renderer (SDL_RENDER_DRIVER).
class SdlWindowBackend final : public SdlBackend {
public:
    // Throws std::runtime_error with SDL's message when the window cannot be opened.
    explicit SdlWindowBackend(const WindowOptions& options);

    // The refresh rate of the display the window is on now.
    int refreshRate() override;
    bool headless() const override { return false; }
};

} // namespace platform
