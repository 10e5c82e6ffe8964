/*
 * Finds what changed between two frames by keeping one 64-bit hash per cell of the window. Each
 * frame runs begin, then add for each drawing, then changes, then shown, which makes the hashes
 * just told the reference for the next frame.
 */
#include "platform/display/ShownCells.hpp"

#include <algorithm>

namespace platform {

std::uint64_t ShownCells::mix(std::uint64_t hash, std::uint64_t value)
{
    // The rotation makes order count: A laid over B hashes differently from B laid over A.
    hash = ((hash << 23) | (hash >> 41)) ^ value;
    return hash * 0x9e3779b97f4a7c15u;
}

void ShownCells::begin(int width, int height)
{
    _width = width;
    _height = height;
    // Rounded up, so a 100-pixel width has 7 columns, the last 4 pixels wide.
    _columns = (width + CELL - 1) / CELL;
    _rows = (height + CELL - 1) / CELL;
    // The same start value each frame lets cells nothing was drawn on compare equal.
    _told.assign(static_cast<std::size_t>(_columns) * _rows, 0x243f6a8885a308d3u);
}

void ShownCells::add(const SDL_Rect& on, std::uint64_t what)
{
    const SDL_Rect window{0, 0, _width, _height};
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_IntersectRect(&on, &window, &area) == SDL_FALSE) {
        return;
    }
    for (int cy = area.y / CELL; cy <= (area.y + area.h - 1) / CELL; ++cy) {
        const int y0 = std::max(area.y, cy * CELL) - cy * CELL;
        const int y1 = std::min(area.y + area.h, (cy + 1) * CELL) - cy * CELL;
        for (int cx = area.x / CELL; cx <= (area.x + area.w - 1) / CELL; ++cx) {
            const int x0 = std::max(area.x, cx * CELL) - cx * CELL;
            const int x1 = std::min(area.x + area.w, (cx + 1) * CELL) - cx * CELL;
            std::uint64_t& cell = _told[static_cast<std::size_t>(cy) * _columns + cx];
            // Each edge is at most 16 and takes its own byte. An area from x 10 to 20 is told as
            // 10 to 16 in the first cell and 0 to 4 in the second.
            cell = mix(mix(cell, what), static_cast<std::uint64_t>(x0 | y0 << 8 | x1 << 16 | y1 << 24));
        }
    }
}

bool ShownCells::changes(const void* window, std::vector<SDL_Rect>& changed, long long& kept) const
{
    changed.clear();
    if (_shown.size() != _told.size() || window != _shownWindow || _width != _shownWidth ||
        _height != _shownHeight) {
        return false;
    }
    long long same = 0;
    // Rectangles that reach the bottom of the row before: a run of the same span under one
    // lengthens it.
    std::size_t openFirst = 0;
    for (int cy = 0; cy < _rows; ++cy) {
        const std::size_t at = static_cast<std::size_t>(cy) * _columns;
        const int y = cy * CELL;
        const int h = std::min(CELL, _height - y);
        const std::size_t rowFirst = changed.size();
        for (int cx = 0; cx < _columns;) {
            if (_told[at + cx] == _shown[at + cx]) {
                ++same;
                ++cx;
                continue;
            }
            int end = cx;
            while (end < _columns && _told[at + end] != _shown[at + end]) {
                ++end;
            }
            // Cut at the window's edge: cells 5 and 6 of a 100-pixel width give x 80, width 20.
            const SDL_Rect run{cx * CELL, y, std::min(end * CELL, _width) - cx * CELL, h};
            const auto above = std::find_if(
                changed.begin() + static_cast<long>(openFirst), changed.begin() + static_cast<long>(rowFirst),
                [&](const SDL_Rect& r) { return r.x == run.x && r.w == run.w && r.y + r.h == y; });
            if (above != changed.begin() + static_cast<long>(rowFirst)) {
                above->h += h;
            } else {
                changed.push_back(run);
            }
            cx = end;
        }
        // kept is untouched on this path, as the row counts gather in same.
        if (changed.size() > MAX_CHANGED_AREAS) {
            changed.clear();
            return false;
        }
        // Those that now reach this row's bottom stay open, after the others.
        const auto open = std::stable_partition(changed.begin() + static_cast<long>(openFirst), changed.end(),
                                                [&](const SDL_Rect& r) { return r.y + r.h != y + h; });
        // Only rectangles from here on can be lengthened by the next row.
        openFirst = static_cast<std::size_t>(open - changed.begin());
    }
    kept += same;
    return true;
}

void ShownCells::shown(const void* window)
{
    // _told now holds the older frame's hashes, so begin must come before the next add.
    _shown.swap(_told);
    _shownWindow = window;
    _shownWidth = _width;
    _shownHeight = _height;
}

} // namespace platform
