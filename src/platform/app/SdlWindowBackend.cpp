#include "platform/app/SdlWindowBackend.hpp"

#include <SDL.h>

namespace platform {

SdlWindowBackend::SdlWindowBackend(const WindowOptions& options) : SdlBackend(nullptr)
{
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    openWindow(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags),
               "cannot open the window");
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) {
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window(), -1, rendererFlags);
    if (r == nullptr) {
        r = SDL_CreateRenderer(window(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    openRenderer(r, "cannot make a renderer for the window");
}

int SdlWindowBackend::refreshRate()
{
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window(), &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

} // namespace platform
