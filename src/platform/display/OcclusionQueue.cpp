/*
 * Walks a frame's held copies from last to first, marks the cells that opaque ones cover, and
 * draws the pieces that still show. send and sendFrame both go through cullFor, which turns
 * _copies into _shown and _covered, and then drawShown, which tries the blitter first when drawing
 * directly and otherwise uses SDL. For a frame held whole that covers every cell, tellCells
 * describes the pieces to _shownCells, which gives back the areas to draw again. Anything sent
 * early sets _partSent, so the sendFrame that follows draws all the pieces and forgets the record.
 */
#include "platform/display/OcclusionQueue.hpp"

#include "platform/display/TextureSerial.hpp"
#include "platform/display/TextureSettings.hpp"
#include "platform/display/WindowBlitter.hpp"

#include <algorithm>

namespace platform {

namespace {

// Returns an all-zero rectangle when the two do not overlap, so callers need test only w and h.
SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) {
        return {0, 0, 0, 0};
    }
    return out;
}

// Cells wholly inside r: [first, last) on one axis.
int firstCell(int from)
{
    // Rounds up: a cell that starts before from is not wholly inside. Were CELL 16, from 10 would
    // give cell 1.
    return (from + OcclusionQueue::CELL - 1) / OcclusionQueue::CELL;
}

int cellAt(int pixel)
{
    return pixel / OcclusionQueue::CELL;
}

// Only such copies can be cut into pieces by moving the source by the same offset as the
// destination. A fill has no source, so it can be cut too.
bool oneToOne(const OcclusionQueue::Copy& c)
{
    return c.texture == nullptr ||
           (c.flip == SDL_FLIP_NONE && c.source.w == c.pixels.w && c.source.h == c.pixels.h);
}

} // namespace

void OcclusionQueue::cull(int width, int height)
{
    const int columns = (width + CELL - 1) / CELL;
    const int rows = (height + CELL - 1) / CELL;
    _covered.assign(static_cast<std::size_t>(columns) * rows, 0);
    _shown.clear();
    const SDL_Rect window{0, 0, width, height};
    // From the last copy back: each is cut to the cells no later opaque copy covers.
    for (auto it = _copies.rbegin(); it != _copies.rend(); ++it) {
        const Copy& c = *it;
        SDL_Rect area = intersection(c.pixels, window);
        // A fill ignores its clip, here as in tellCells and drawShown.
        if (c.texture != nullptr && c.clipped) {
            area = intersection(area, c.clip);
        }
        if (area.w <= 0 || area.h <= 0) {
            continue;
        }
        const int cx0 = cellAt(area.x);
        // The last pixel's cell plus one, an exclusive end. Cells touched in part are included
        // here, whereas the marking of covered cells below takes whole ones.
        const int cx1 = cellAt(area.x + area.w - 1) + 1;
        const int cy0 = cellAt(area.y);
        const int cy1 = cellAt(area.y + area.h - 1) + 1;
        const std::size_t before = _shown.size();
        long long shownPixels = 0;
        if (oneToOne(c)) {
            // Runs of cells not covered, row by row of cells; a run that repeats the row above
            // lengthens the piece made for it.
            std::size_t rowFirst = _shown.size();
            std::size_t aboveFirst = _shown.size();
            std::size_t aboveCount = 0;
            for (int cy = cy0; cy < cy1; ++cy) {
                const int y0 = std::max(area.y, cy * CELL);
                const int y1 = std::min(area.y + area.h, (cy + 1) * CELL);
                rowFirst = _shown.size();
                for (int cx = cx0; cx < cx1;) {
                    if (_covered[static_cast<std::size_t>(cy) * columns + cx] != 0) {
                        ++cx;
                        continue;
                    }
                    int end = cx;
                    while (end < cx1 && _covered[static_cast<std::size_t>(cy) * columns + end] == 0) {
                        ++end;
                    }
                    // The run is in whole cells, so it is trimmed to the area: its first and last
                    // cells may stick out past the copy or its clip.
                    const int x0 = std::max(area.x, cx * CELL);
                    const int x1 = std::min(area.x + area.w, end * CELL);
                    Copy part = c;
                    part.pixels = {x0, y0, x1 - x0, y1 - y0};
                    if (c.texture != nullptr) {
                        // The source moves by as much as the destination was cut: with source.x 8
                        // at pixels.x 100, a run from x0 128 reads from 36.
                        part.source = {c.source.x + (x0 - c.pixels.x), c.source.y + (y0 - c.pixels.y),
                                       x1 - x0, y1 - y0};
                    }
                    _shown.push_back(part);
                    cx = end;
                }
                const std::size_t count = _shown.size() - rowFirst;
                // Heights are not compared, since the first and last rows may be cut short. A row
                // with no run sets aboveCount to 0, so pieces are never joined across a gap.
                const bool same = count > 0 && count == aboveCount &&
                                  std::equal(_shown.begin() + static_cast<long>(rowFirst), _shown.end(),
                                             _shown.begin() + static_cast<long>(aboveFirst),
                                             [](const Copy& a, const Copy& b) {
                                                 return a.pixels.x == b.pixels.x && a.pixels.w == b.pixels.w;
                                             });
                if (same) {
                    for (std::size_t i = 0; i < count; ++i) {
                        Copy& above = _shown[aboveFirst + i];
                        // aboveFirst stays on the lengthened pieces, so a third matching row is
                        // joined to them as well. The row's own pieces are then dropped.
                        above.pixels.h += y1 - y0;
                        above.source.h += y1 - y0;
                    }
                    _shown.resize(rowFirst);
                } else {
                    aboveFirst = rowFirst;
                    aboveCount = count;
                }
            }
            for (std::size_t i = before; i < _shown.size(); ++i) {
                shownPixels += static_cast<long long>(_shown[i].pixels.w) * _shown[i].pixels.h;
            }
        } else {
            // A flipped or scaled copy is not cut: one uncovered cell is enough to keep it whole.
            bool seen = false;
            for (int cy = cy0; cy < cy1 && !seen; ++cy) {
                for (int cx = cx0; cx < cx1 && !seen; ++cx) {
                    seen = _covered[static_cast<std::size_t>(cy) * columns + cx] == 0;
                }
            }
            if (seen) {
                _shown.push_back(c);
                shownPixels = static_cast<long long>(area.w) * area.h;
            }
        }
        // Counts pixels of the visible area alone; what lies outside the window or the clip is not
        // counted as left out.
        _leftOut += static_cast<long long>(area.w) * area.h - shownPixels;
        // The parts made here were found back to front: put them in drawing order again.
        std::reverse(_shown.begin() + static_cast<long>(before), _shown.end());
        // Marked after the copy's own pieces are found, or it would hide itself. Blended copies
        // mark nothing, since what lies beneath may show through.
        if (c.texture == nullptr || c.blend == SDL_BLENDMODE_NONE) {
            // A cell cut by the window's edge is covered when its part in the window is.
            const int x0 = firstCell(area.x);
            // Rounds down, so a cell covered in part stays unmarked. Were CELL 16, an area from 10
            // to 50 would mark cells 1 and 2.
            const int x1 = area.x + area.w >= width ? columns : (area.x + area.w) / CELL;
            const int y0 = firstCell(area.y);
            const int y1 = area.y + area.h >= height ? rows : (area.y + area.h) / CELL;
            for (int cy = y0; cy < y1; ++cy) {
                // An area inside a single cell can give x1 below x0, for which the count must be
                // 0.
                std::fill_n(_covered.begin() + static_cast<long>(cy) * columns + x0, std::max(0, x1 - x0), 1);
            }
        }
    }
    // Pieces were gathered from the last copy to the first; this restores drawing order, and
    // undoes the reversal made within each copy.
    std::reverse(_shown.begin(), _shown.end());
}

void OcclusionQueue::draw(SDL_Renderer* renderer, const Copy& c)
{
    // A copy pixel for pixel does without filtering: it is left as it is, with no wait for SDL.
    if (oneToOne(c)) {
        SDL_SetTextureBlendMode(c.texture, c.blend);
    } else {
        TextureSettings::apply(renderer, c.texture, c.blend, c.scale);
    }
    // Colour and alpha modulation belong to the texture, not to the call, so they are set for this
    // copy and put back to 255 afterwards. Otherwise the tint would carry over to the next use of
    // the texture.
    SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(c.texture, c.colour.a);
    if (c.flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(renderer, c.texture, &c.source, &c.pixels);
    } else {
        SDL_RenderCopyEx(renderer, c.texture, &c.source, &c.pixels, 0.0, nullptr, c.flip);
    }
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
}

// Leaves the result in _shown and _covered, which the caller reads before the next cull. _shown is
// emptied by the caller.
SDL_Point OcclusionQueue::cullFor(SDL_Renderer* renderer)
{
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    cull(size.x, size.y);
    _copies.clear();
    return size;
}

void OcclusionQueue::send(SDL_Renderer* renderer)
{
    if (_copies.empty()) {
        return;
    }
    // A part of a frame: what the window shows is no longer told by one frame's copies.
    windowDrawnBySdl();
    cullFor(renderer);
    WindowBlitter blitter;
    // begin is called only when direct drawing is on; otherwise each copy goes through SDL.
    drawShown(renderer, blitter, _direct && blitter.begin(renderer), nullptr);
    _shown.clear();
}

void OcclusionQueue::sendFrame(SDL_Renderer* renderer)
{
    // Read before the reset below, which happens even when nothing is held, so a part sent early
    // affects this frame and not the next.
    const bool whole = !_partSent;
    _partSent = false;
    if (_copies.empty()) {
        return;
    }
    const SDL_Point size = cullFor(renderer);
    WindowBlitter blitter;
    const bool direct = _direct && blitter.begin(renderer);
    // Only a frame that paints every pixel over can be told by its copies alone.
    const bool told = direct && whole &&
                      std::all_of(_covered.begin(), _covered.end(), [](std::uint8_t c) { return c != 0; }) &&
                      tellCells(size.x, size.y);
    if (told && _shownCells.changes(blitter.surface()->pixels, _changed, _keptCells)) {
        drawShown(renderer, blitter, direct, &_changed);
        if (_checkKeptCells) {
            checkAgainstWholeFrame(renderer, blitter);
        }
    } else {
        drawShown(renderer, blitter, direct, nullptr);
    }
    if (told) {
        // Recorded once the drawing calls are made. A frame that could not be told drops the
        // record instead, so that the next one is not compared with pixels since replaced.
        _shownCells.shown(blitter.surface()->pixels);
    } else {
        _shownCells.forget();
    }
    _shown.clear();
}

void OcclusionQueue::checkAgainstWholeFrame(SDL_Renderer* renderer, WindowBlitter& blitter)
{
    // SDL batches its drawing, so the pixels must be flushed before they are read, here and again
    // after the second drawing.
    SDL_RenderFlush(renderer);
    const SDL_Surface* surface = blitter.surface();
    const auto row = [surface](int y) {
        return static_cast<const std::uint32_t*>(surface->pixels) +
               static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4);
    };
    // A copy of the partly redrawn window, taken row by row because the pitch may exceed the
    // width. The whole drawing then goes over the same surface.
    std::vector<std::uint32_t> drawn;
    drawn.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        drawn.insert(drawn.end(), row(y), row(y) + surface->w);
    }
    drawShown(renderer, blitter, true, nullptr);
    SDL_RenderFlush(renderer);
    for (int y = 0; y < surface->h; ++y) {
        const std::uint32_t* whole = row(y);
        for (int x = 0; x < surface->w; ++x) {
            // The mask leaves the top byte out of the comparison, so a pixel counts once if any of
            // its lower 24 bits differ.
            _keptCellFaults +=
                ((whole[x] ^ drawn[static_cast<std::size_t>(y) * surface->w + x]) & 0x00ffffffu) != 0;
        }
    }
}

bool OcclusionQueue::tellCells(int width, int height)
{
    _shownCells.begin(width, height);
    for (const Copy& c : _shown) {
        const std::uint64_t serial = c.texture != nullptr ? TextureSerial::of(c.texture) : 0;
        // A texture without a serial cannot be told from another. Returning here leaves the record
        // half made, which sendFrame then forgets.
        if (!WindowBlitter::canDraw(c) || (c.texture != nullptr && serial == 0)) {
            return false;
        }
        SDL_Rect area = c.pixels;
        if (c.texture != nullptr && c.clipped) {
            area = intersection(area, c.clip);
        }
        if (area.w <= 0 || area.h <= 0) {
            continue;
        }
        // Which pixels of which picture land where, and how: the same copy moved is told apart by
        // where it lands in each cell.
        std::uint64_t what = ShownCells::mix(0, serial);
        if (c.texture != nullptr) {
            // The offset from destination to source is the same for all pieces of one copy: 8 -
            // 100 and 36 - 128 are both -92. So cutting a copy differently does not by itself look
            // like a change. The casts to 32 bits keep a negative x from filling the half that
            // holds y.
            what = ShownCells::mix(
                what, static_cast<std::uint32_t>(c.source.x - c.pixels.x) |
                          static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.source.y - c.pixels.y))
                              << 32);
        }
        // Tint and blend mode are part of the key, because the same picture in the same place with
        // another alpha gives other pixels. The blend mode sits above the 32 bits of colour.
        what = ShownCells::mix(what, static_cast<std::uint64_t>(c.blend) << 32 |
                                         static_cast<std::uint64_t>(c.colour.r) << 24 |
                                         static_cast<std::uint64_t>(c.colour.g) << 16 |
                                         static_cast<std::uint64_t>(c.colour.b) << 8 | c.colour.a);
        _shownCells.add(area, what);
    }
    return true;
}

// Both steps are needed: forgetting drops the last frame's record, and _partSent keeps the current
// frame from being told by its remaining copies.
void OcclusionQueue::windowDrawnBySdl()
{
    _shownCells.forget();
    _partSent = true;
}

void OcclusionQueue::drawShown(SDL_Renderer* renderer, WindowBlitter& blitter, bool direct,
                               const std::vector<SDL_Rect>* only)
{
    // The renderer's clip is mirrored in these two variables so that it is set again only when it
    // changes. clip has a meaning only while clipped is true.
    bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderGetClipRect(renderer, &clip);
    const auto drawOne = [&](const Copy& c) {
        // The blitter may refuse a copy, which then goes through SDL. It is told so before SDL
        // draws.
        if (direct && blitter.draw(c)) {
            return;
        }
        blitter.sdlDrew();
        const bool wantClip = c.texture != nullptr && c.clipped;
        if (wantClip != clipped || (wantClip && !SDL_RectEquals(&clip, &c.clip))) {
            SDL_RenderSetClipRect(renderer, wantClip ? &c.clip : nullptr);
            clipped = wantClip;
            clip = c.clip;
        }
        if (c.texture == nullptr) {
            // A fill replaces what is there whatever its blend field says, which is why cull can
            // count it as opaque.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, 255);
            SDL_RenderFillRect(renderer, &c.pixels);
            return;
        }
        draw(renderer, c);
    };
    for (const Copy& c : _shown) {
        if (only == nullptr) {
            drawOne(c);
            continue;
        }
        // Only the parts in the changed areas, each a copy pixel for pixel of its own.
        SDL_Rect area = c.pixels;
        if (c.texture != nullptr && c.clipped) {
            area = intersection(area, c.clip);
        }
        // All areas of one copy are drawn before the next copy, so overlapping copies keep their
        // order inside each area.
        for (const SDL_Rect& changed : *only) {
            const SDL_Rect part = intersection(area, changed);
            if (part.w <= 0 || part.h <= 0) {
                continue;
            }
            Copy piece = c;
            piece.pixels = part;
            // The area was already cut to the clip above, so the piece needs none.
            piece.clipped = false;
            if (c.texture != nullptr) {
                piece.source = {c.source.x + part.x - c.pixels.x, c.source.y + part.y - c.pixels.y, part.w,
                                part.h};
            }
            drawOne(piece);
        }
    }
}

} // namespace platform
