/*
 * Keeps one SDL window and its renderer from opening to closing and moves finished frames out of
 * them. A derived constructor calls openWindow, then openRenderer; the size, present and
 * readPixels methods all go through the renderer, so they need both steps done.
 */
#include "platform/app/SdlBackend.hpp"

#include "platform/display/Renderer.hpp"

#include <stdexcept>

#include <SDL.h>

namespace platform {

SdlBackend::SdlBackend(const char* driver) : _video(driver)
{
}

SdlBackend::~SdlBackend()
{
    // Also runs when a derived constructor throws: the renderer or the window may then still be
    // null.
    _renderer.reset();
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

void SdlBackend::openWindow(SDL_Window* window, const std::string& failure)
{
    if (window == nullptr) {
        throw std::runtime_error(failure + ": " + SDL_GetError());
    }
    _window = window;
}

void SdlBackend::openRenderer(SDL_Renderer* renderer, const std::string& failure)
{
    if (renderer == nullptr) {
        throw std::runtime_error(failure + ": " + SDL_GetError());
    }
    _renderer = std::make_unique<Renderer>(renderer);
}

int SdlBackend::outputWidth() const
{
    return _renderer->outputWidth();
}

int SdlBackend::outputHeight() const
{
    return _renderer->outputHeight();
}

void SdlBackend::present()
{
    _renderer->sendFrame();
    SDL_RenderPresent(_renderer->sdl());
}

std::vector<std::uint32_t> SdlBackend::readPixels()
{
    const int w = outputWidth();
    const int h = outputHeight();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    _renderer->sendHeldCopies();
    // The pitch is in bytes with no padding between rows: a width of 800 gives 3200.
    SDL_RenderReadPixels(_renderer->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

} // namespace platform
