#include "platform/app/HeadlessBackend.hpp"

#include "platform/display/Renderer.hpp"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace platform {

namespace {

// Set before SDL's video starts.
const char* offscreenDriver()
{
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The software renderer draws straight into the offscreen window's pixels; otherwise SDL
    // backs the window with a GL texture and loads a GL driver for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return "offscreen";
}

} // namespace

HeadlessBackend::HeadlessBackend(int width, int height) : _video(offscreenDriver())
{
    _window = SDL_CreateWindow("headless", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (_window == nullptr) {
        throw std::runtime_error(std::string("cannot open the offscreen window: ") + SDL_GetError());
    }
    SDL_Renderer* r = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (r == nullptr) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        throw std::runtime_error("cannot make the software renderer: " + error);
    }
    _renderer = std::make_unique<Renderer>(r);
}

HeadlessBackend::~HeadlessBackend()
{
    _renderer.reset();
    SDL_DestroyWindow(_window);
}

int HeadlessBackend::outputWidth() const
{
    return _renderer->outputWidth();
}

int HeadlessBackend::outputHeight() const
{
    return _renderer->outputHeight();
}

void HeadlessBackend::present()
{
    SDL_RenderPresent(_renderer->sdl());
}

std::vector<std::uint32_t> HeadlessBackend::readPixels()
{
    const int w = outputWidth();
    const int h = outputHeight();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    SDL_RenderReadPixels(_renderer->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

void HeadlessBackend::resize(int width, int height)
{
    SDL_SetWindowSize(_window, width, height);
}

} // namespace platform
