/*
 * Writes fills and unscaled copies straight into the window surface's memory, leaving the rest to
 * SDL. works probes once whether this is possible; begin must then succeed for a frame before draw
 * accepts anything. draw returning false hands the copy back to the caller, who must call sdlDrew
 * after giving it to SDL. The _sdlPending flag that this sets keeps the two kinds of drawing in
 * order, as the queue is flushed before the next direct write.
 */
#include "platform/display/WindowBlitter.hpp"

#include "platform/display/PixelLoops.hpp"
#include "platform/display/ReadableTexture.hpp"

#include <cstdint>

namespace platform {

namespace {

// The window's format the loops draw in: 32 bits, red, green and blue from the high byte down.
bool drawable(const SDL_Surface* surface)
{
    // The loops step in whole 32-bit pixels, so the pitch must divide by 4, and they write without
    // locking, so a surface that needs a lock is refused.
    return surface != nullptr && surface->format->format == SDL_PIXELFORMAT_RGB888 &&
           !SDL_MUSTLOCK(surface) && surface->pitch % 4 == 0;
}

std::uint32_t* pixelAt(SDL_Surface* surface, int x, int y)
{
    return static_cast<std::uint32_t*>(surface->pixels) +
           static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4) + x;
}

// One pixel of the window filled through SDL shows in the surface's memory.
bool fillShows(SDL_Renderer* renderer, SDL_Surface* surface, std::uint32_t rgb)
{
    SDL_SetRenderDrawColor(renderer, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 255);
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_RenderFillRect(renderer, &pixel);
    SDL_RenderFlush(renderer);
    // The flush above makes SDL carry out the queued fill before memory is read. The high byte is
    // unused in this format and may hold anything, so it is masked off.
    return (*pixelAt(surface, 0, 0) & 0x00ffffffu) == rgb;
}

} // namespace

// Tries two things: that a streaming texture shows its pixels again when locked, and that a fill
// through SDL appears in the window surface. The renderer's draw colour, blend mode and clip are
// put back afterwards.
bool WindowBlitter::works(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (window == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        (info.flags & SDL_RENDERER_SOFTWARE) == 0 || SDL_GetRenderTarget(renderer) != nullptr) {
        return false;
    }
    const std::uint32_t held[2] = {0x12345678u, 0x9abcdef0u};
    SDL_Texture* texture = ReadableTexture::create(renderer, 2, 1, held, sizeof held);
    if (texture == nullptr) {
        return false;
    }
    bool kept = false;
    {
        // The inner scope releases the lock before the texture is destroyed.
        const ReadableTexture::Lock lock(texture);
        kept = lock.pixels() != nullptr && lock.pixels()[0] == held[0] && lock.pixels()[1] == held[1];
    }
    SDL_DestroyTexture(texture);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!kept || !drawable(surface)) {
        return false;
    }
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_Rect clip{0, 0, 0, 0};
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer, &clip);
    // Blending or a clip that leaves out pixel 0,0 would change the result of the fill, so both
    // are switched off for the trial.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer, nullptr);
    // Two different colours are tried because the pixel might already hold the first one by
    // chance.
    const bool same = fillShows(renderer, surface, 0x00a1b2c3u) && fillShows(renderer, surface, 0x005e4d3cu);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, blend);
    // A null rectangle turns clipping off, which differs from setting the empty rectangle read
    // while no clip was in force.
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return same;
}

bool WindowBlitter::begin(SDL_Renderer* renderer)
{
    _renderer = renderer;
    // Cleared first, so that after a failed begin draw refuses each copy.
    _surface = nullptr;
    // SDL may already hold queued commands for this frame, so the first direct write has to flush.
    _sdlPending = true;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer, &viewport);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    // Copies address window pixels directly, so SDL's own coordinates must match them exactly:
    // full-size viewport at 0,0 and scale 1.
    if (!drawable(surface) || surface->w != width || surface->h != height || viewport.x != 0 ||
        viewport.y != 0 || viewport.w != width || viewport.h != height || scaleX != 1.0f || scaleY != 1.0f) {
        return false;
    }
    _surface = surface;
    return true;
}

// Flushes at most once between two calls of sdlDrew, so a run of direct copies pays for one flush.
void WindowBlitter::waitForSdl()
{
    if (_sdlPending) {
        SDL_RenderFlush(_renderer);
        _sdlPending = false;
    }
}

bool WindowBlitter::canDraw(const WindowCopy& c)
{
    if (c.texture == nullptr) {
        return true;
    }
    if (c.blend != SDL_BLENDMODE_NONE && c.blend != SDL_BLENDMODE_BLEND && c.blend != SDL_BLENDMODE_ADD) {
        return false;
    }
    Uint32 format = 0;
    int access = 0;
    int width = 0;
    // Equal source and target sizes mean no stretching, and the bounds tests keep the copy loop
    // from reading outside the texture's memory.
    int height = 0;
    // SDL stretches a source that runs off its texture: that is left to SDL.
    return c.flip == SDL_FLIP_NONE && c.source.w == c.pixels.w && c.source.h == c.pixels.h &&
           SDL_QueryTexture(c.texture, &format, &access, &width, &height) == 0 &&
           format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING && c.source.x >= 0 &&
           c.source.y >= 0 && c.source.x + c.source.w <= width && c.source.y + c.source.h <= height;
}

bool WindowBlitter::draw(const WindowCopy& c)
{
    if (_surface == nullptr || !canDraw(c)) {
        return false;
    }
    const SDL_Rect window{0, 0, _surface->w, _surface->h};
    SDL_Rect area{0, 0, 0, 0};
    if (c.texture == nullptr) {
        // A fill: SDL's ignores the clip, as the clear does.
        if (SDL_IntersectRect(&c.pixels, &window, &area) == SDL_TRUE) {
            waitForSdl();
            // The channels are packed with the high byte left at 0: red 161, green 178, blue 195
            // give 0x00a1b2c3.
            PixelLoops::fill(pixelAt(_surface, area.x, area.y), _surface->pitch / 4, area.w, area.h,
                             (Uint32(c.colour.r) << 16) | (Uint32(c.colour.g) << 8) | c.colour.b);
        }
        return true;
    }
    // canDraw has let only three blend modes through, so the last branch can only be BLEND.
    const PixelLoops::Mode mode = c.blend == SDL_BLENDMODE_NONE  ? PixelLoops::Mode::REPLACE
                                  : c.blend == SDL_BLENDMODE_ADD ? PixelLoops::Mode::ADD
                                                                 : PixelLoops::Mode::BLEND;
    const ReadableTexture::Lock lock(c.texture);
    // Nothing has been written yet, so SDL can still draw the whole copy.
    if (lock.pixels() == nullptr) {
        return false;
    }
    // The area is cut to the window and then to the clip. A copy with nothing left counts as
    // drawn, and returns before any flush.
    if (SDL_IntersectRect(&c.pixels, &window, &area) == SDL_FALSE ||
        (c.clipped && SDL_IntersectRect(&area, &c.clip, &area) == SDL_FALSE)) {
        return true;
    }
    waitForSdl();
    // Whatever was cut off at the left or top is skipped in the source as well. With source.x 10,
    // pixels.x -3 and width 8, area.x is 0 and reading starts at column 13, for 5 columns.
    const std::uint32_t* source =
        lock.pixels() + static_cast<std::ptrdiff_t>(c.source.y + area.y - c.pixels.y) * lock.pitch() +
        (c.source.x + area.x - c.pixels.x);
    PixelLoops::copy(source, lock.pitch(), pixelAt(_surface, area.x, area.y), _surface->pitch / 4, area.w,
                     area.h, mode, {c.colour.r, c.colour.g, c.colour.b, c.colour.a});
    return true;
}

} // namespace platform
