#pragma once

#include <SDL.h>

namespace platform {

// One copy of a frame onto the window, as the software renderer's held copies keep it: a part of
// a texture onto whole window pixels, or a fill of colour.
struct WindowCopy {
    // Null for a fill of colour (the clear).
    SDL_Texture* texture = nullptr;
    SDL_Rect source{0, 0, 0, 0};
    // The whole window pixels it goes on.
    SDL_Rect pixels{0, 0, 0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_Color colour{255, 255, 255, 255};
    // The clip in force (a fill ignores it, as SDL's clear does).
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
};

} // namespace platform
