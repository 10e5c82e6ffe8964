#pragma once

#include "platform/app/SdlBackend.hpp"
#include "platform/app/WindowOptions.hpp"

namespace platform {

// A desktop window (resizable) with a GPU renderer that waits for vsync; falls back to the
// software renderer when there is no GPU.
class SdlWindowBackend final : public SdlBackend {
public:
    // Throws std::runtime_error with SDL's message when the window cannot be opened.
    explicit SdlWindowBackend(const WindowOptions& options);

    bool vsync() const override { return _vsync; }
    bool headless() const override { return false; }

private:
    bool _vsync = false;
};

} // namespace platform
