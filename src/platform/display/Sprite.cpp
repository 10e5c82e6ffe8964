/*
 * Draws a container child by child or, once flattened, from textures that hold its children
 * already rendered. Flattening only marks the cache stale; the next render lays a grid of chunks
 * over the container's bounds at the current scale. A small cache is filled at once, while a
 * larger one fills chunks as they near the view and releases them when they are far from it.
 * Filling a chunk renders the children to a temporary target, reads the pixels back, trims the
 * transparent border and lists the pieces worth drawing. A change of scale or renderer lays the
 * grid out again.
 */
#include "platform/display/Sprite.hpp"

#include "platform/display/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

namespace platform {

namespace {
// A change of drawing scale below this is taken as the same scale (no rebuild, no filtering).
constexpr double SCALE_TOLERANCE = 1e-6;

// The target pixels covered by a local rectangle under matrix m.
Rectangle targetBounds(const Matrix& m, const Rectangle& r)
{
    // All four corners are needed because the matrix may rotate: a 10 × 20 rectangle turned by 90°
    // covers 20 × 10.
    const Point p0 = m.transform(r.x, r.y);
    const Point p1 = m.transform(r.right(), r.y);
    const Point p2 = m.transform(r.right(), r.bottom());
    const Point p3 = m.transform(r.x, r.bottom());
    const double minX = std::min({p0.x, p1.x, p2.x, p3.x});
    const double minY = std::min({p0.y, p1.y, p2.y, p3.y});
    return {minX, minY, std::max({p0.x, p1.x, p2.x, p3.x}) - minX, std::max({p0.y, p1.y, p2.y, p3.y}) - minY};
}

// The part of the render target being drawn on: the clip, or the whole target.
Rectangle viewOf(Renderer& renderer)
{
    SDL_Renderer* sdl = renderer.sdl();
    if (SDL_RenderIsClipEnabled(sdl) == SDL_TRUE) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(sdl, &clip);
        // A clip without area falls through to the whole target.
        if (clip.w > 0 && clip.h > 0) {
            return {double(clip.x), double(clip.y), double(clip.w), double(clip.h)};
        }
    }
    return {0.0, 0.0, double(renderer.outputWidth()), double(renderer.outputHeight())};
}

Rectangle grown(const Rectangle& r, double by)
{
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

} // namespace

void Sprite::flatten()
{
    // Calling this on a sprite already flattened drops its chunks too, so the next render captures
    // the children afresh.
    _flattened = true;
    _cacheValid = false;
    _chunks.clear();
}

void Sprite::unflatten()
{
    _flattened = false;
    _cacheValid = false;
    _chunks.clear();
}

void Sprite::dispose()
{
    unflatten();
    DisplayObjectContainer::dispose();
}

int Sprite::cachedChunks() const
{
    // A chunk that was made but came out fully transparent has no texture and is not counted.
    return static_cast<int>(std::count_if(_chunks.begin(), _chunks.end(),
                                          [](const Chunk& c) { return c.texture.get() != nullptr; }));
}

std::size_t Sprite::cachedPixels() const
{
    std::size_t pixels = 0;
    for (const Chunk& c : _chunks) {
        if (c.texture.get() != nullptr) {
            // Counts the trimmed area, not the chunk's full size.
            pixels += static_cast<std::size_t>(c.usedWidth) * c.usedHeight;
        }
    }
    return pixels;
}

void Sprite::render(Renderer& renderer, const RenderState& state)
{
    if (!_flattened || renderer.renderingCache()) {
        renderChildren(renderer, state);
        return;
    }
    const Matrix& m = state.matrix;
    // The lengths of the transformed axes, so rotation alone does not rebuild the cache: a = 0, b
    // = 2 still gives a scale of 2.
    const double sx = std::hypot(m.a, m.b);
    const double sy = std::hypot(m.c, m.d);
    bool sameScale =
        std::abs(sx - _cacheScaleX) < SCALE_TOLERANCE && std::abs(sy - _cacheScaleY) < SCALE_TOLERANCE;
    // The address alone is not enough, as a new renderer may be created where a destroyed one was.
    const bool sameRenderer = _cacheRenderer == &renderer && _cacheRendererAlive.alive();
    if (!_cacheValid || !sameRenderer || !sameScale) {
        layOutCache(renderer, sx, sy);
        sameScale = true;
    }
    const bool axisAligned = std::abs(m.b) < SCALE_TOLERANCE && std::abs(m.c) < SCALE_TOLERANCE;
    const Smoothing smoothing = axisAligned && sameScale ? Smoothing::NONE : Smoothing::BILINEAR;
    const Rectangle view = viewOf(renderer);
    // Opaque pixels drawn over with full opacity replace what is under them: no blending needed.
    const bool replaces = state.blendMode == BlendMode::NORMAL && state.alpha >= 1.0;
    // Chunks are made within one margin of the view and released beyond two. The gap between keeps
    // a chunk near the edge from being remade each time the view moves back and forth.
    const Rectangle wanted = grown(view, CHUNK_MARGIN);
    const Rectangle kept = grown(view, 2.0 * CHUNK_MARGIN);
    for (Chunk& chunk : _chunks) {
        const Rectangle onTarget = targetBounds(m, chunk.local);
        if (!_eager) {
            if (!chunk.made && onTarget.intersects(wanted)) {
                makeChunk(renderer, chunk);
            } else if (chunk.made && !onTarget.intersects(kept)) {
                chunk.texture.reset();
                chunk.made = false;
            }
        }
        SDL_Texture* texture = chunk.texture.get();
        if (texture == nullptr || !onTarget.intersects(view)) {
            continue;
        }
        // A mirrored sprite can be axis-aligned too, but its pixels cannot be copied straight, so
        // it takes the matrix path below.
        if (smoothing == Smoothing::NONE && m.a > 0.0 && m.d > 0.0) {
            // Drawn at the scale it was made at: a copy of its own pixels at whole pixels of the
            // target, never stretched by the rounding of its place.
            const double x = std::trunc(onTarget.x) + chunk.usedX;
            const double y = std::trunc(onTarget.y) + chunk.usedY;
            const double width = chunk.usedWidth;
            const double height = chunk.usedHeight;
            for (const Chunk::Piece& piece : chunk.pieces) {
                const Rectangle pixels{x + piece.x, y + piece.y, double(piece.width), double(piece.height)};
                // Relative to the trimmed texture: a piece at x 32 of a used width of 128 starts
                // at u 0.25.
                const Rectangle uv{piece.x / width, piece.y / height, piece.width / width,
                                   piece.height / height};
                // The rectangle is already in target pixels, hence the identity matrix.
                renderer.drawQuad(Matrix{}, pixels, texture, uv, 0xffffff, state.alpha,
                                  replaces && piece.opaque ? BlendMode::NONE : state.blendMode, smoothing);
            }
            continue;
        }
        // This path draws the texture as one quad, so blending can be dropped only if a single
        // opaque piece covers all of it.
        const bool opaque = chunk.pieces.size() == 1 && chunk.pieces.front().opaque &&
                            chunk.pieces.front().width == chunk.usedWidth &&
                            chunk.pieces.front().height == chunk.usedHeight;
        // Pixels per local unit, used to turn the trimmed area back into local coordinates: at 2
        // pixels per unit, a usedX of 10 shifts the quad by 5 units.
        const double px = chunk.width / chunk.local.width;
        const double py = chunk.height / chunk.local.height;
        const Rectangle used{chunk.local.x + chunk.usedX / px, chunk.local.y + chunk.usedY / py,
                             chunk.usedWidth / px, chunk.usedHeight / py};
        renderer.drawQuad(m, used, texture, {0.0, 0.0, 1.0, 1.0}, 0xffffff, state.alpha,
                          replaces && opaque ? BlendMode::NONE : state.blendMode, smoothing);
    }
}

void Sprite::layOutCache(Renderer& renderer, double scaleX, double scaleY)
{
    _chunks.clear();
    // Set before the early return, so an empty container counts as laid out with no chunks and is
    // not measured again each frame.
    _cacheValid = true;
    _cacheRenderer = &renderer;
    _cacheRendererAlive = renderer.watch();
    _cacheScaleX = scaleX;
    _cacheScaleY = scaleY;
    _cacheBounds = getBounds(this);
    if (_cacheBounds.isEmpty() || scaleX <= 0.0 || scaleY <= 0.0) {
        return;
    }
    // Rounded up so that a fraction of a pixel at the edge still gets one, and never below 1: a
    // width of 100.5 at scale 1 gives 101 pixels.
    const int w = std::max(1, static_cast<int>(std::ceil(_cacheBounds.width * scaleX)));
    const int h = std::max(1, static_cast<int>(std::ceil(_cacheBounds.height * scaleY)));
    int side = CHUNK_PIXELS;
    if (const int limit = renderer.maxTextureSize(); limit > 0) {
        side = std::min(side, limit);
    }
    // Pixels per point of the chunks: the whole cache spans exactly w × h pixels.
    const double px = w / _cacheBounds.width;
    const double py = h / _cacheBounds.height;
    for (int y = 0; y < h; y += side) {
        for (int x = 0; x < w; x += side) {
            Chunk chunk;
            chunk.x = x;
            chunk.y = y;
            // The last column and row take what is left: with a side of 512 and w of 1200, the
            // widths are 512, 512 and 176.
            chunk.width = std::min(side, w - x);
            chunk.height = std::min(side, h - y);
            chunk.local = {_cacheBounds.x + x / px, _cacheBounds.y + y / py, chunk.width / px,
                           chunk.height / py};
            _chunks.push_back(std::move(chunk));
        }
    }
    // Widened before multiplying, since the product of two ints could overflow.
    _eager = static_cast<long long>(w) * h <= EAGER_PIXELS;
    if (_eager) {
        for (Chunk& chunk : _chunks) {
            makeChunk(renderer, chunk);
        }
    }
}

void Sprite::makeChunk(Renderer& renderer, Chunk& chunk)
{
    // Set even if the steps below fail or find nothing to draw, so that render does not try again
    // every frame.
    chunk.made = true;
    chunk.texture.reset();
    const int w = chunk.width;
    const int h = chunk.height;
    SDL_Renderer* sdl = renderer.sdl();
    SDL_Texture* target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (target == nullptr) {
        return;
    }
    // Quads already queued belong to the previous target and must reach it before the switch.
    renderer.flush();
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, target);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderClear(sdl);

    const double px = chunk.width / chunk.local.width;
    const double py = chunk.height / chunk.local.height;
    RenderState inner;
    // Puts the chunk's top left corner at pixel 0, 0: with local.x 50 and 2 pixels per unit, a
    // point at x 60 lands on pixel 20. The sprite's own alpha and blend mode are left out here
    // because render applies them when it draws the chunk.
    inner.matrix = Matrix::translation(-chunk.local.x, -chunk.local.y).then(Matrix::scaling(px, py));
    // Flattened containers among the children now draw directly, without building caches of their
    // own inside this one.
    renderer.beginCache();
    // Only the children over the chunk: a chunk of a stage-wide layer meets a tenth of its tiles.
    for (const auto& child : children()) {
        if (!child->visible() || child->alpha() <= 0.0 || child->scaleX() == 0.0 || child->scaleY() == 0.0 ||
            !child->boundsWith(child->transformationMatrix()).intersects(chunk.local)) {
            continue;
        }
        RenderState s;
        s.matrix = child->transformationMatrix().then(inner.matrix);
        s.alpha = inner.alpha * child->alpha();
        s.blendMode = child->blendMode() == BlendMode::AUTO ? inner.blendMode : child->blendMode();
        child->render(renderer, s);
    }
    // The children's quads must be sent while target is still bound, and before its pixels are
    // read.
    renderer.flush();
    renderer.endCache();

    // Blending onto transparent black leaves colours multiplied by their alpha; they are divided
    // back so that the cache blends like the children it replaces.
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    const bool read = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    // The previous target and its clip come back before the result of the read is looked at, so a
    // failure leaves them restored as well.
    SDL_SetRenderTarget(sdl, previous);
    renderer.restoreClip();
    SDL_DestroyTexture(target);
    if (!read) {
        return;
    }
    // The bounds of what is not transparent: the rest draws nothing, so it is neither kept nor drawn.
    int left = w;
    int right = 0;
    int top = h;
    int bottom = 0;
    for (int y = 0; y < h; ++y) {
        Uint32* row = pixels.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            Uint32& p = row[x];
            const Uint32 a = p >> 24;
            if (a == 0) {
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
            if (a == 255) {
                continue;
            }
            // a / 2 rounds to the nearest value: a stored 64 at alpha 128 becomes (16320 + 64) /
            // 128 = 128. The cap holds channels that rounding left above alpha, and a is not 0
            // here.
            auto unmultiply = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
            p = (a << 24) | (unmultiply((p >> 16) & 0xff) << 16) | (unmultiply((p >> 8) & 0xff) << 8) |
                unmultiply(p & 0xff);
        }
    }
    if (right <= left) {
        // Nothing to draw: the chunk keeps no texture (an empty stretch of a sparse layer).
        return;
    }
    chunk.usedX = left;
    chunk.usedY = top;
    // right and bottom are one past the last visible pixel, so no 1 is added.
    chunk.usedWidth = right - left;
    chunk.usedHeight = bottom - top;
    chunk.pieces.clear();
    // Band by band, the runs of blocks that draw something, split where opacity changes; a band
    // with the same runs as the band above lengthens its pieces.
    std::vector<Chunk::Piece> above;
    std::vector<Chunk::Piece> band;
    std::size_t aboveFirst = 0;
    for (int y = top; y < bottom; y += PIECE_BLOCK) {
        const int end = std::min(bottom, y + PIECE_BLOCK);
        band.clear();
        for (int x = left; x < right; x += PIECE_BLOCK) {
            const int stop = std::min(right, x + PIECE_BLOCK);
            bool any = false;
            bool opaque = true;
            for (int r = y; r < end; ++r) {
                const Uint32* row = pixels.data() + static_cast<std::size_t>(r) * w;
                for (int c = x; c < stop; ++c) {
                    const Uint32 a = row[c] >> 24;
                    any = any || a != 0;
                    opaque = opaque && a == 255;
                }
            }
            if (!any) {
                continue;
            }
            // A run grows only into a touching block of the same opacity; a skipped transparent
            // block leaves a gap that fails the position test. Piece positions count from the
            // trimmed corner, hence x - left.
            if (!band.empty() && band.back().opaque == opaque &&
                band.back().x + band.back().width == x - left) {
                band.back().width = stop - left - band.back().x;
            } else {
                band.push_back({x - left, y - top, stop - x, end - y, opaque});
            }
        }
        // Heights are not compared, because the last band may be shorter than the others.
        const bool same =
            band.size() == above.size() &&
            std::equal(band.begin(), band.end(), above.begin(), [](const auto& a, const auto& b) {
                return a.x == b.x && a.width == b.width && a.opaque == b.opaque;
            });
        if (same && !band.empty()) {
            for (std::size_t i = 0; i < band.size(); ++i) {
                chunk.pieces[aboveFirst + i].height += end - y;
            }
        } else {
            // An empty band comes here too and empties above, so pieces below a transparent gap
            // are never joined to those over it.
            aboveFirst = chunk.pieces.size();
            chunk.pieces.insert(chunk.pieces.end(), band.begin(), band.end());
            above = band;
        }
    }
    // Starts at the first used pixel but keeps the full row pitch, so the trimmed part is uploaded
    // without copying it out first.
    SDL_Texture* cache = renderer.createTexture(
        chunk.usedWidth, chunk.usedHeight, pixels.data() + static_cast<std::size_t>(top) * w + left, w * 4);
    if (cache == nullptr) {
        return;
    }
    chunk.texture = GpuTexture(renderer, cache);
}

} // namespace platform
