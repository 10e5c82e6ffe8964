#pragma once

#include "platform/display/ShownCells.hpp"

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace platform {

// The frames of a renderer that draws through the GPU (OpenGL), kept in a texture of the window's
// size: the frame's quads are held as they come and drawn into that texture when the frame is sent,
// only in the cells where what is laid on them changed since the frame before (see ShownCells),
// then the texture is copied onto the window. Where the GPU is Mesa's rasteriser on the CPU, a frame
// in which little moves then costs little more than that copy.
class KeptFrame final {
public:
    // Whether renderer can keep frames: it draws into textures and is not SDL's software one (whose
    // window keeps its pixels already, see OcclusionQueue).
    static bool works(SDL_Renderer* renderer);

    explicit KeptFrame(SDL_Renderer* renderer) : _renderer(renderer) {}
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;
    // Destroys the kept texture: before its renderer is destroyed.
    ~KeptFrame();

    // Holds a clear of the whole window to an opaque colour 0xRRGGBB.
    void clear(std::uint32_t rgb);
    // Holds quads (4 vertices each, corners in order) of texture, laid with blend and scale, inside
    // clip (window pixels) when it is given.
    void add(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode scale, const SDL_Rect* clip,
             const SDL_Vertex* vertices, std::size_t count);
    // Draws what is held into the kept texture and copies it onto the window: at the end of a frame
    // (frameEnd), only where it changed when the whole frame was held; before (a texture about to
    // be freed, the window's pixels read), whole. Leaves the target as it was, unclipped.
    void send(bool frameEnd);
    // The window's pixels no longer follow from the frame before: the next frame is drawn whole.
    void forget() { _cells.forget(); }

    // Cells not drawn again since the last reset, for tests and benchmarks.
    long long keptCells() const { return _keptCells; }
    void resetKeptCells() { _keptCells = 0; }
    // For tests: each frame that keeps cells is drawn whole into a second texture too and the
    // pixels that differ counted (never reset).
    void setCheckKeptCells(bool check) { _checkKeptCells = check; }
    long long keptCellFaults() const { return _keptCellFaults; }

private:
    struct Held {
        // Null for the clear.
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        SDL_Color colour{0, 0, 0, 255};
        bool clipped = false;
        SDL_Rect clip{0, 0, 0, 0};
        std::vector<SDL_Vertex> vertices;
    };

    // The kept texture at the window's size, made again when that changed; false without one.
    bool target(int width, int height);
    // Tells _cells what the held draws lay where; false when a texture has no number or the frame
    // does not begin with a clear.
    bool tellCells(int width, int height);
    // Draws what is held onto the current target, only inside only when given.
    void drawHeld(const std::vector<SDL_Rect>* only);
    void drawQuads(const Held& held, const SDL_Rect* area);
    void checkAgainstWholeFrame(int width, int height);

    SDL_Renderer* _renderer;
    SDL_Texture* _kept = nullptr;
    int _keptWidth = 0;
    int _keptHeight = 0;
    std::vector<Held> _held;
    ShownCells _cells;
    std::vector<SDL_Rect> _changed;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    // Some of the frame being drawn was sent before its end.
    bool _partSent = false;
    long long _keptCells = 0;
    bool _checkKeptCells = false;
    long long _keptCellFaults = 0;
};

} // namespace platform
