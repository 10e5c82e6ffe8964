#pragma once

#include "platform/app/Backend.hpp"
#include "platform/app/SdlVideo.hpp"

#include <memory>
#include <string>

struct SDL_Renderer;

namespace platform {

// What the window and the headless back ends share: SDL's video held open, one SDL window and the
// renderer that draws into it, owned together and closed renderer first.
class SdlBackend : public Backend {
public:
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override;

    // Not to be called before the derived constructor has opened the renderer.
    Renderer& renderer() override { return *_renderer; }
    SDL_Window* window() override { return _window; }
    int outputWidth() const override;
    int outputHeight() const override;
    void present() override;
    std::vector<std::uint32_t> readPixels() override;

protected:
    // driver: as SdlVideo's. The derived constructor then opens the window and its renderer.
    explicit SdlBackend(const char* driver);

    // Owns window from now on; throws std::runtime_error "<failure>: <SDL's message>" when it is null.
    void openWindow(SDL_Window* window, const std::string& failure);
    // Draws with renderer, made for the window, from now on; throws as openWindow does when it is null
    // (the window is then closed with the back end).
    void openRenderer(SDL_Renderer* renderer, const std::string& failure);

private:
    SdlVideo _video;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace platform
