#include "platform/app/SdlWindowBackend.hpp"

#include "platform/app/RasteriserCheck.hpp"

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
    const bool userChose = RasteriserCheck::rendererChosenByUser();
    SDL_Renderer* r = nullptr;
    // Without a GPU, OpenGL is not even loaded (its libraries stay in memory once opened).
    if (userChose || RasteriserCheck::gpuPresent()) {
        Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync) {
            rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
        }
        r = SDL_CreateRenderer(window(), -1, rendererFlags);
        if (r != nullptr && !userChose && RasteriserCheck::openGlOnCpu(r)) {
            SDL_DestroyRenderer(r);
            r = nullptr;
        }
    }
    if (r == nullptr) {
        // The software renderer's frames go straight to the window (unless the user says
        // otherwise), not through a GL texture drawn on the CPU.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
