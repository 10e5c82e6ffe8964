#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace platform {

// What each CELL × CELL cell of the window showed in the last frame shown, told by what was laid on
// it (which picture, which of its pixels, where in the cell, how laid on), so that the next frame
// draws again only the cells where that changed. Only a frame that paints every pixel, and whose
// every drawing is told, can be told so.
class ShownCells final {
public:
    static constexpr int CELL = 16;

    // Starts telling a frame on a window of width × height pixels.
    void begin(int width, int height);
    // Something laid on area of the window (pixels), told by what (the same thing laid the same way
    // again is told the same): mixed into each cell it touches, with where in the cell.
    void add(const SDL_Rect& area, std::uint64_t what);
    // Mixes value into hash: for making a what.
    static std::uint64_t mix(std::uint64_t hash, std::uint64_t value);
    // The rectangles of the cells told that differ from those of the frame shown before on window
    // (anything that tells one window from another, of the size told), and the number of the
    // others; false, with nothing found, when that frame is not known or when they are more
    // rectangles than are worth it.
    bool changes(const void* window, std::vector<SDL_Rect>& changed, long long& kept) const;
    // The cells told are now those of window.
    void shown(const void* window);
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
    const void* _shownWindow = nullptr;
    int _shownWidth = 0;
    int _shownHeight = 0;
};

} // namespace platform
