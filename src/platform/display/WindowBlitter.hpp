#pragma once

#include "platform/display/WindowCopy.hpp"

#include <SDL.h>

namespace platform {

// Draws the software renderer's copies onto the window's own pixels with PixelLoops, giving the
// pixels SDL's blitters give: copies pixel for pixel from readable textures (see ReadableTexture)
// and fills. What it does not take (stretched or mirrored copies, other textures) SDL draws, in
// order with these. One blitter serves one send of the held copies.
class WindowBlitter final {
public:
    // Whether renderer draws on its window's surface and its streaming textures keep their pixels
    // where their lock shows them, as SDL's software renderer does: tried once, on a pixel of the
    // window, which the next frame draws over.
    static bool works(SDL_Renderer* renderer);

    // Takes the window's pixels for this frame; false when they cannot be drawn on directly (the
    // surface gone, of another size or format, a viewport or scale set).
    bool begin(SDL_Renderer* renderer);
    // Whether draw takes copy: a fill, or a copy pixel for pixel, unmirrored, from inside a
    // readable texture, blended, added or opaque.
    static bool canDraw(const WindowCopy& copy);
    // Draws copy and returns true, or returns false, drawing nothing, for SDL to draw it.
    bool draw(const WindowCopy& copy);
    // The window's surface taken by begin, or null.
    const SDL_Surface* surface() const { return _surface; }
    // SDL has been given something to draw: it must be drawn before the next direct copy.
    void sdlDrew() { _sdlPending = true; }

private:
    void waitForSdl();

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    bool _sdlPending = true;
};

} // namespace platform
