#include "platform/app/SdlWindowBackend.hpp"

#include "platform/display/Renderer.hpp"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace platform {

SdlWindowBackend::SdlWindowBackend(const WindowOptions& options) : _video(nullptr)
{
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (_window == nullptr) {
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) {
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    }
    SDL_Renderer* r = SDL_CreateRenderer(_window, -1, rendererFlags);
    if (r == nullptr) {
        r = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (r == nullptr) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        throw std::runtime_error("cannot make a renderer for the window: " + error);
    }
    SDL_RendererInfo info;
    _vsync = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    _renderer = std::make_unique<Renderer>(r);
}

SdlWindowBackend::~SdlWindowBackend()
{
    _renderer.reset();
    SDL_DestroyWindow(_window);
}

int SdlWindowBackend::outputWidth() const
{
    return _renderer->outputWidth();
}

int SdlWindowBackend::outputHeight() const
{
    return _renderer->outputHeight();
}

void SdlWindowBackend::present()
{
    SDL_RenderPresent(_renderer->sdl());
}

std::vector<std::uint32_t> SdlWindowBackend::readPixels()
{
    const int w = outputWidth();
    const int h = outputHeight();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    SDL_RenderReadPixels(_renderer->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

} // namespace platform
