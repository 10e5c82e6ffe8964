#pragma once

#include "platform/display/ShownCells.hpp"
#include "platform/display/WindowCopy.hpp"

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace platform {

class WindowBlitter;

// The copies of one frame onto the window, held back and sent to SDL's software renderer
// together, leaving out what later opaque copies paint over: a backdrop under an opaque wall
// layer, the clear under a backdrop. Only parts that nothing shows through are left out, so
// the frame's pixels are those of every copy drawn in order. Coverage is told in cells of
// CELL × CELL window pixels: a cell counts as painted over when an opaque copy (blend mode none,
// or a fill) covers all of it.
class OcclusionQueue final {
public:
    static constexpr int CELL = ShownCells::CELL;

    using Copy = WindowCopy;

    void add(const Copy& copy) { _copies.push_back(copy); }
    bool empty() const { return _copies.empty(); }
    // Sends what is held to renderer, whose target must be the window again, and empties the
    // queue. Textures keep the blend mode and filtering of the last copy of each, untinted; the
    // renderer's clip and draw colour are left changed (the caller puts back its own).
    void send(SDL_Renderer* renderer);
    // Sends the frame's last copies, as send does, just before the frame is shown. When the whole
    // frame was held, drawn directly onto the window (see WindowBlitter), the cells that show what
    // they showed in the last frame shown are not drawn again: the window keeps its pixels from one
    // frame to the next.
    void sendFrame(SDL_Renderer* renderer);
    // SDL has drawn on the window itself: the frame being drawn is not all held.
    void windowDrawnBySdl();
    // The window's pixels may no longer be those of the last frame shown (a window event): the
    // next frame is drawn whole.
    void forgetShownFrame() { _shownCells.forget(); }
    // Draws one copy of a texture at once, as send does (the clip as it is): for targets other
    // than the window. Leaves the texture untinted, with the copy's blend mode and filtering.
    static void draw(SDL_Renderer* renderer, const Copy& copy);
    // Whether send may draw copies onto the window's pixels itself (see WindowBlitter), where
    // renderer is one for which WindowBlitter::works.
    void setDirect(bool direct) { _direct = direct; }
    // Forgets what is held without drawing it.
    void clear() { _copies.clear(); }

    // Window pixels left out by the sends since the last reset, for tests and benchmarks.
    long long pixelsLeftOut() const { return _leftOut; }
    // Cells not drawn again, unchanged since the frame before, since the last reset.
    long long keptCells() const { return _keptCells; }
    // For tests: each frame that keeps cells is drawn whole again after, and the window pixels that
    // differ between the two counted (keptCellFaults, never reset).
    void setCheckKeptCells(bool check) { _checkKeptCells = check; }
    long long keptCellFaults() const { return _keptCellFaults; }
    void resetPixelsLeftOut()
    {
        _leftOut = 0;
        _keptCells = 0;
    }

private:
    // The copies that show something, each cut to the parts not painted over later.
    void cull(int width, int height);
    // Culls the held copies for renderer's window and empties the queue; the window's size.
    SDL_Point cullFor(SDL_Renderer* renderer);
    // Tells _shownCells what the shown copies lay on each cell; false when one of them is not drawn
    // directly, so that the frame cannot be told from them.
    bool tellCells(int width, int height);
    // Draws the frame just drawn in part again, whole, counting the pixels that differ.
    void checkAgainstWholeFrame(SDL_Renderer* renderer, WindowBlitter& blitter);
    // Draws the shown copies, only their parts inside only when given.
    void drawShown(SDL_Renderer* renderer, WindowBlitter& blitter, bool direct,
                   const std::vector<SDL_Rect>* only);

    std::vector<Copy> _copies;
    std::vector<Copy> _shown;
    std::vector<std::uint8_t> _covered;
    long long _leftOut = 0;
    long long _keptCells = 0;
    bool _checkKeptCells = false;
    long long _keptCellFaults = 0;
    bool _direct = false;
    ShownCells _shownCells;
    std::vector<SDL_Rect> _changed;
    // Some of the frame being drawn was sent (or drawn by SDL) before its end.
    bool _partSent = false;
};

} // namespace platform
