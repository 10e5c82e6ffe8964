#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace platform {

// The copies of one frame onto the window, held back and sent to SDL's software renderer
// together, leaving out what later opaque copies paint over: a backdrop under an opaque wall
// layer, the clear under a backdrop. Only parts that nothing shows through are left out, so
// the frame's pixels are those of every copy drawn in order. Coverage is told in cells of
// CELL × CELL window pixels: a cell counts as painted over when an opaque copy (blend mode none,
// or a fill) covers all of it.
class OcclusionQueue final {
public:
    static constexpr int CELL = 16;

    struct Copy {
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

    void add(const Copy& copy) { _copies.push_back(copy); }
    bool empty() const { return _copies.empty(); }
    // Sends what is held to renderer, whose target must be the window again, and empties the
    // queue. Textures keep the blend mode and filtering of the last copy of each, untinted; the
    // renderer's clip and draw colour are left changed (the caller puts back its own).
    void send(SDL_Renderer* renderer);
    // Draws one copy of a texture at once, as send does (the clip as it is): for targets other
    // than the window. Leaves the texture untinted, with the copy's blend mode and filtering.
    static void draw(SDL_Renderer* renderer, const Copy& copy);
    // Forgets what is held without drawing it.
    void clear() { _copies.clear(); }

    // Window pixels left out by the sends since the last reset, for tests and benchmarks.
    long long pixelsLeftOut() const { return _leftOut; }
    void resetPixelsLeftOut() { _leftOut = 0; }

private:
    // The copies that show something, each cut to the parts not painted over later.
    void cull(int width, int height);

    std::vector<Copy> _copies;
    std::vector<Copy> _shown;
    std::vector<std::uint8_t> _covered;
    long long _leftOut = 0;
};

} // namespace platform
