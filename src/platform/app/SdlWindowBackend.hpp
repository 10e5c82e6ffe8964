#pragma once

#include "platform/app/Backend.hpp"
#include "platform/app/SdlVideo.hpp"
#include "platform/app/WindowOptions.hpp"

#include <memory>

namespace platform {

// A desktop window (resizable) with a GPU renderer that waits for vsync; falls back to the
// software renderer when there is no GPU.
class SdlWindowBackend final : public Backend {
public:
    // Throws std::runtime_error with SDL's message when the window cannot be opened.
    explicit SdlWindowBackend(const WindowOptions& options);
    ~SdlWindowBackend() override;

    Renderer& renderer() override { return *_renderer; }
    SDL_Window* window() override { return _window; }
    int outputWidth() const override;
    int outputHeight() const override;
    void present() override;
    bool vsync() const override { return _vsync; }
    bool headless() const override { return false; }
    std::vector<std::uint32_t> readPixels() override;

private:
    SdlVideo _video;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer> _renderer;
    bool _vsync = false;
};

} // namespace platform
