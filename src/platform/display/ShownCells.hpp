#pragma once

#include "platform/display/WindowCopy.hpp"

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace platform {

// What each CELL × CELL cell of the window showed in the last frame shown, told by the copies laid
// on it (which picture, which of its pixels, where in the cell, how laid on), so that the next
// frame draws again only the cells whose copies changed. Only a frame drawn wholly by
// WindowBlitter, over a window it paints all over, can be told so.
class ShownCells final {
public:
    static constexpr int CELL = 16;

    // Tells the cells of a frame from its copies, in drawing order, on a window of width × height
    // pixels; false when one of them is not drawn by WindowBlitter.
    bool tell(const std::vector<WindowCopy>& copies, int width, int height);
    // The rectangles of the cells told that differ from those of the frame shown before on window
    // (changed), and the number of the others; false, with nothing found, when that frame is not
    // known or when they are more rectangles than are worth it.
    bool changes(const SDL_Surface* window, std::vector<SDL_Rect>& changed, long long& kept) const;
    // The cells told are now those of window.
    void shown(const SDL_Surface* window);
    // Nothing is known of what the window shows.
    void forget() { _shown.clear(); }

private:
    // More rectangles than this and the frame is drawn whole, which is then no slower.
    static constexpr std::size_t MAX_CHANGED_AREAS = 128;

    int _columns = 0;
    int _rows = 0;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint64_t> _told;
    // Of the frame shown; empty when unknown.
    std::vector<std::uint64_t> _shown;
    const void* _shownPixels = nullptr;
    int _shownWidth = 0;
    int _shownHeight = 0;
};

} // namespace platform
