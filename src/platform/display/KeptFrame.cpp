/*
 * Queues a frame's clears and textured quads, draws them into a kept texture of the window's size
 * and copies that to the window. clear and add fill _held in drawing order, and send replays it.
 * For a frame that arrives in one piece, tellCells describes the content to _cells; if that can
 * name the changed areas, just those are redrawn over the kept pixels. A partial send, a new size
 * or content that cannot be described makes _cells forget, and the next frame is then drawn in
 * full.
 */
#include "platform/display/KeptFrame.hpp"

#include "platform/display/TextureSerial.hpp"
#include "platform/display/TextureSettings.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Start value for the description of a window clear, which tellCells mixes with the colour.
constexpr std::uint64_t CLEAR = 0x636c656172u;

// The window pixels a quad can touch.
SDL_Rect bounds(const SDL_Vertex* v)
{
    float x0 = v[0].position.x;
    float x1 = x0;
    float y0 = v[0].position.y;
    float y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    // Far outside any window: kept in int range.
    constexpr float LIMIT = 1.0e8f;
    // Low edges round down and high edges up, so that partly covered pixels count: x from 10.3 to
    // 20.2 gives left 10, right 21 and width 11.
    const int left = static_cast<int>(std::floor(std::clamp(x0, -LIMIT, LIMIT)));
    const int top = static_cast<int>(std::floor(std::clamp(y0, -LIMIT, LIMIT)));
    const int right = static_cast<int>(std::ceil(std::clamp(x1, -LIMIT, LIMIT)));
    const int bottom = static_cast<int>(std::ceil(std::clamp(y1, -LIMIT, LIMIT)));
    return {left, top, right - left, bottom - top};
}

// False when the two do not overlap. Callers pass one rectangle as both a and out to shrink it in
// place.
bool meet(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out)
{
    return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

std::vector<Uint32> readTarget(SDL_Renderer* renderer, int width, int height)
{
    // Reads the current render target, so the caller has to set it first. A row is width * 4
    // bytes, as ARGB8888 takes four bytes a pixel.
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
}

} // namespace

bool KeptFrame::works(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    // The frame is kept in a texture that is drawn into, hence the need for render targets.
    // Software renderers are turned down.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0 &&
           SDL_RenderTargetSupported(renderer) == SDL_TRUE;
}

KeptFrame::~KeptFrame()
{
    if (_kept != nullptr) {
        SDL_DestroyTexture(_kept);
    }
}

void KeptFrame::clear(std::uint32_t rgb)
{
    Held held;
    // Splits 0xRRGGBB, so 0x336699 gives 51, 102, 153. The entry's null texture is what marks it
    // as a clear later on.
    held.colour = {Uint8((rgb >> 16) & 0xff), Uint8((rgb >> 8) & 0xff), Uint8(rgb & 0xff), 255};
    _held.push_back(std::move(held));
}

void KeptFrame::add(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode scale, const SDL_Rect* clip,
                    const SDL_Vertex* vertices, std::size_t count)
{
    const bool clipped = clip != nullptr;
    // Quads join the last entry alone, which preserves the drawing order: textures A, A, B, A give
    // three entries. A null texture never joins, as that would put quads into a clear.
    const bool joins = !_held.empty() && _held.back().texture == texture && texture != nullptr &&
                       _held.back().blend == blend && _held.back().scale == scale &&
                       _held.back().clipped == clipped &&
                       (!clipped || SDL_RectEquals(&_held.back().clip, clip));
    if (!joins) {
        Held held;
        held.texture = texture;
        held.blend = blend;
        held.scale = scale;
        held.clipped = clipped;
        if (clipped) {
            held.clip = *clip;
        }
        _held.push_back(std::move(held));
    }
    // The loops below take four vertices as one quad, so count must be a multiple of four; a
    // remainder would shift the quads joined after it.
    _held.back().vertices.insert(_held.back().vertices.end(), vertices, vertices + count);
}

bool KeptFrame::target(int width, int height)
{
    if (_kept != nullptr && _keptWidth == width && _keptHeight == height) {
        return true;
    }
    if (_kept != nullptr) {
        SDL_DestroyTexture(_kept);
    }
    // A new texture holds nothing of the last frame, so the descriptions of what was shown no
    // longer apply.
    _cells.forget();
    _keptWidth = width;
    _keptHeight = height;
    _kept = width > 0 && height > 0 ? SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_TARGET, width, height)
                                    : nullptr;
    if (_kept == nullptr) {
        return false;
    }
    // The copy to the window is to replace its pixels one to one, without blending or filtering.
    SDL_SetTextureBlendMode(_kept, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_kept, SDL_ScaleModeNearest);
    return true;
}

void KeptFrame::send(bool frameEnd)
{
    // An empty send in mid-frame has nothing to do, but an empty frame end goes on and shows the
    // kept picture again.
    if (!frameEnd && _held.empty()) {
        return;
    }
    // True when nothing of this frame was sent before. After send(false), the send(true) that ends
    // the frame sees false here and draws all it holds; it also resets the flag, so the next frame
    // can be whole again.
    const bool whole = !_partSent;
    _partSent = !frameEnd;
    if (!frameEnd) {
        _cells.forget();
    }
    // Sent in the middle of drawing into a texture (one of the held textures freed): that drawing
    // goes on after.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    // The window becomes the target before its size is asked, since SDL would report the size of a
    // texture set as target.
    SDL_SetRenderTarget(_renderer, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // Worked out before target(), which overwrites the stored size.
    const bool fresh = _kept == nullptr || _keptWidth != width || _keptHeight != height;
    if (!target(width, height) || (fresh && _held.empty())) {
        // Nothing to keep it in (or nothing yet kept): straight onto the window.
        drawHeld(nullptr);
        _held.clear();
        _cells.forget();
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderTarget(_renderer, previous);
        return;
    }
    if (!_held.empty()) {
        const bool told = frameEnd && whole && tellCells(width, height);
        SDL_SetRenderTarget(_renderer, _kept);
        // Drawing goes over the kept pixels, so everything outside the changed areas stays from
        // the frame before.
        if (told && _cells.changes(_kept, _changed, _keptCells)) {
            drawHeld(&_changed);
            if (_checkKeptCells) {
                checkAgainstWholeFrame(width, height);
            }
        } else {
            drawHeld(nullptr);
        }
        if (told) {
            // Recorded after the drawing, when the kept texture matches the description. A frame
            // that was not described leaves unknown pixels there, so nothing may be compared with
            // it.
            _cells.shown(_kept);
        } else {
            _cells.forget();
        }
        _held.clear();
        SDL_SetRenderTarget(_renderer, nullptr);
    }
    // A clip left on the window would cut the full copy.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _kept, nullptr, nullptr);
    SDL_SetRenderTarget(_renderer, previous);
}

bool KeptFrame::tellCells(int width, int height)
{
    _cells.begin(width, height);
    // A frame that does not begin by clearing the window leaves earlier pixels showing.
    if (_held.empty() || _held.front().texture != nullptr) {
        return false;
    }
    for (const Held& held : _held) {
        if (held.texture == nullptr) {
            const SDL_Color& c = held.colour;
            _cells.add({0, 0, width, height},
                       ShownCells::mix(CLEAR, Uint32(c.r) << 16 | Uint32(c.g) << 8 | Uint32(c.b)));
            continue;
        }
        const std::uint64_t serial = TextureSerial::of(held.texture);
        // Without a serial the quad cannot be told from another texture's, so the whole frame is
        // drawn instead.
        if (serial == 0) {
            return false;
        }
        // The blend mode is shifted to leave the low byte to the scale mode: 1 and 2 give 258.
        // Quads that differ in either value therefore get different input to the mix.
        const std::uint64_t base = ShownCells::mix(
            ShownCells::mix(0, serial), std::uint64_t(held.blend) << 8 | std::uint64_t(held.scale));
        for (std::size_t q = 0; q + 4 <= held.vertices.size(); q += 4) {
            SDL_Rect area = bounds(&held.vertices[q]);
            // A quad entirely outside its clip shows nothing and is not described; otherwise just
            // the visible part of its box counts.
            if (held.clipped && !meet(area, held.clip, area)) {
                continue;
            }
            // The quad itself, bit for bit: where it lies, which texels, which tint.
            std::uint32_t words[4 * sizeof(SDL_Vertex) / 4];
            static_assert(sizeof(SDL_Vertex) % 4 == 0);
            // A vertex is five 32-bit words (two for position, one for colour, two for texture
            // coordinates), so a quad gives 20. Comparing bits may see a change between equal
            // values such as 0.0 and -0.0, which costs just a redraw.
            std::memcpy(words, &held.vertices[q], sizeof words);
            std::uint64_t what = base;
            for (const std::uint32_t w : words) {
                what = ShownCells::mix(what, w);
            }
            _cells.add(area, what);
        }
    }
    return true;
}

// Replays the queue onto the current target: all of it when only is null, otherwise just inside
// the given rectangles. These must not overlap, or blended quads would be laid twice on the shared
// pixels.
void KeptFrame::drawHeld(const std::vector<SDL_Rect>* only)
{
    for (const Held& held : _held) {
        if (held.texture == nullptr) {
            SDL_SetRenderDrawColor(_renderer, held.colour.r, held.colour.g, held.colour.b, 255);
            SDL_RenderSetClipRect(_renderer, nullptr);
            if (only == nullptr) {
                SDL_RenderClear(_renderer);
            } else {
                // SDL_RenderClear ignores the clip and would wipe the kept pixels, so the changed
                // areas are filled instead, unblended to replace what is there as a clear does.
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
                SDL_RenderFillRects(_renderer, only->data(), static_cast<int>(only->size()));
            }
            continue;
        }
        TextureSettings::apply(_renderer, held.texture, held.blend, held.scale);
        if (only == nullptr) {
            drawQuads(held, held.clipped ? &held.clip : nullptr);
            continue;
        }
        for (const SDL_Rect& changed : *only) {
            SDL_Rect area = changed;
            if (held.clipped && !meet(area, held.clip, area)) {
                continue;
            }
            drawQuads(held, &area);
        }
    }
}

void KeptFrame::drawQuads(const Held& held, const SDL_Rect* area)
{
    _vertices.clear();
    _indices.clear();
    for (std::size_t q = 0; q + 4 <= held.vertices.size(); q += 4) {
        SDL_Rect overlap;
        // Quads that miss the area are left out; the clip set below cuts those that cross its
        // edge.
        if (area != nullptr && !meet(bounds(&held.vertices[q]), *area, overlap)) {
            continue;
        }
        const int base = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), held.vertices.begin() + static_cast<long>(q),
                         held.vertices.begin() + static_cast<long>(q + 4));
        // Two triangles share the diagonal from the first corner to the third. The second quad has
        // base 4 and gives 4, 5, 6 and 4, 6, 7.
        _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (_vertices.empty()) {
        return;
    }
    SDL_RenderSetClipRect(_renderer, area);
    SDL_RenderGeometry(_renderer, held.texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
}

void KeptFrame::checkAgainstWholeFrame(int width, int height)
{
    SDL_Texture* whole =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (whole == nullptr) {
        return;
    }
    // Read first, while the kept texture is still the target. The queue is then drawn in full into
    // a second texture for comparison, so this has to run before send empties _held.
    const std::vector<Uint32> drawn = readTarget(_renderer, width, height);
    SDL_SetRenderTarget(_renderer, whole);
    drawHeld(nullptr);
    const std::vector<Uint32> reference = readTarget(_renderer, width, height);
    // send goes on with the kept texture as target.
    SDL_SetRenderTarget(_renderer, _kept);
    SDL_DestroyTexture(whole);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Adds one for each pixel whose colour differs; the mask leaves alpha out.
        _keptCellFaults += ((drawn[i] ^ reference[i]) & 0x00ffffffu) != 0;
    }
}

} // namespace platform
