#include "platform/display/ShownCells.hpp"

#include "platform/display/ReadableTexture.hpp"
#include "platform/display/WindowBlitter.hpp"

#include <algorithm>

namespace platform {

namespace {

std::uint64_t mix(std::uint64_t hash, std::uint64_t value)
{
    hash = ((hash << 23) | (hash >> 41)) ^ value;
    return hash * 0x9e3779b97f4a7c15u;
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) {
        return {0, 0, 0, 0};
    }
    return out;
}

} // namespace

bool ShownCells::tell(const std::vector<WindowCopy>& copies, int width, int height)
{
    _width = width;
    _height = height;
    _columns = (width + CELL - 1) / CELL;
    _rows = (height + CELL - 1) / CELL;
    _told.assign(static_cast<std::size_t>(_columns) * _rows, 0x243f6a8885a308d3u);
    const SDL_Rect window{0, 0, width, height};
    for (const WindowCopy& c : copies) {
        // A texture's serial, not its address, which SDL may give a new texture again.
        const std::uint64_t serial = c.texture != nullptr ? ReadableTexture::serial(c.texture) : 0;
        if (!WindowBlitter::canDraw(c) || (c.texture != nullptr && serial == 0)) {
            return false;
        }
        SDL_Rect area = intersection(c.pixels, window);
        if (c.texture != nullptr && c.clipped) {
            area = intersection(area, c.clip);
        }
        if (area.w <= 0 || area.h <= 0) {
            continue;
        }
        std::uint64_t copy = mix(0, serial);
        if (c.texture != nullptr) {
            copy =
                mix(copy, static_cast<std::uint32_t>(c.source.x - c.pixels.x) |
                              static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.source.y - c.pixels.y))
                                  << 32);
        }
        copy = mix(copy, static_cast<std::uint64_t>(c.blend) << 32 |
                             static_cast<std::uint64_t>(c.colour.r) << 24 |
                             static_cast<std::uint64_t>(c.colour.g) << 16 |
                             static_cast<std::uint64_t>(c.colour.b) << 8 | c.colour.a);
        for (int cy = area.y / CELL; cy <= (area.y + area.h - 1) / CELL; ++cy) {
            const int y0 = std::max(area.y, cy * CELL) - cy * CELL;
            const int y1 = std::min(area.y + area.h, (cy + 1) * CELL) - cy * CELL;
            for (int cx = area.x / CELL; cx <= (area.x + area.w - 1) / CELL; ++cx) {
                const int x0 = std::max(area.x, cx * CELL) - cx * CELL;
                const int x1 = std::min(area.x + area.w, (cx + 1) * CELL) - cx * CELL;
                std::uint64_t& cell = _told[static_cast<std::size_t>(cy) * _columns + cx];
                cell = mix(mix(cell, copy), static_cast<std::uint64_t>(x0 | y0 << 8 | x1 << 16 | y1 << 24));
            }
        }
    }
    return true;
}

bool ShownCells::changes(const SDL_Surface* window, std::vector<SDL_Rect>& changed, long long& kept) const
{
    changed.clear();
    if (_shown.size() != _told.size() || window->pixels != _shownPixels || window->w != _shownWidth ||
        window->h != _shownHeight || window->w != _width || window->h != _height) {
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
        if (changed.size() > MAX_CHANGED_AREAS) {
            changed.clear();
            return false;
        }
        // Those that now reach this row's bottom stay open, after the others.
        const auto open = std::stable_partition(changed.begin() + static_cast<long>(openFirst), changed.end(),
                                                [&](const SDL_Rect& r) { return r.y + r.h != y + h; });
        openFirst = static_cast<std::size_t>(open - changed.begin());
    }
    kept += same;
    return true;
}

void ShownCells::shown(const SDL_Surface* window)
{
    _shown.swap(_told);
    _shownPixels = window->pixels;
    _shownWidth = window->w;
    _shownHeight = window->h;
}

} // namespace platform
