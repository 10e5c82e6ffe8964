#include "platform/app/HeadlessBackend.hpp"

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

HeadlessBackend::HeadlessBackend(int width, int height) : SdlBackend(offscreenDriver())
{
    openWindow(SDL_CreateWindow("headless", 0, 0, width, height, SDL_WINDOW_HIDDEN),
               "cannot open the offscreen window");
    openRenderer(SDL_CreateRenderer(window(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE),
                 "cannot make the software renderer");
}

void HeadlessBackend::resize(int width, int height)
{
    SDL_SetWindowSize(window(), width, height);
}

} // namespace platform
