#pragma once

#include "platform/app/Backend.hpp"
#include "platform/app/SdlVideo.hpp"

#include <memory>

namespace platform {

// SDL's offscreen video driver with a software renderer: the same drawing code as the window,
// without a display. SDL's dummy audio driver is chosen too, so that sound runs silently.
class HeadlessBackend final : public Backend {
public:
    // width, height: the offscreen window's pixels. Throws std::runtime_error with SDL's message.
    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;

    Renderer& renderer() override { return *_renderer; }
    SDL_Window* window() override { return _window; }
    int outputWidth() const override;
    int outputHeight() const override;
    void present() override;
    bool vsync() const override { return false; }
    bool headless() const override { return true; }
    std::vector<std::uint32_t> readPixels() override;
    // Changes the window's size, as a user dragging its border would.
    void resize(int width, int height);

private:
    SdlVideo _video;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace platform
