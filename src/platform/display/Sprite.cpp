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
} // namespace

void Sprite::flatten()
{
    _flattened = true;
    _cacheValid = false;
}

void Sprite::unflatten()
{
    _flattened = false;
    _cacheValid = false;
    _cache.reset();
}

void Sprite::dispose()
{
    unflatten();
    DisplayObjectContainer::dispose();
}

void Sprite::render(Renderer& renderer, const RenderState& state)
{
    if (!_flattened || renderer.renderingCache()) {
        renderChildren(renderer, state);
        return;
    }
    const Matrix& m = state.matrix;
    const double sx = std::hypot(m.a, m.b);
    const double sy = std::hypot(m.c, m.d);
    const bool sameScale =
        std::abs(sx - _cacheScaleX) < SCALE_TOLERANCE && std::abs(sy - _cacheScaleY) < SCALE_TOLERANCE;
    if (!_cacheValid || !_cache.belongsTo(renderer) || !sameScale) {
        buildCache(renderer, sx, sy);
    }
    SDL_Texture* texture = _cache.get();
    if (texture == nullptr) {
        return;
    }
    const bool axisAligned = std::abs(m.b) < SCALE_TOLERANCE && std::abs(m.c) < SCALE_TOLERANCE;
    const Smoothing smoothing = axisAligned && sameScale ? Smoothing::NONE : Smoothing::BILINEAR;
    renderer.drawQuad(m, _cacheBounds, texture, {0.0, 0.0, 1.0, 1.0}, 0xffffff, state.alpha, state.blendMode,
                      smoothing);
}

void Sprite::buildCache(Renderer& renderer, double scaleX, double scaleY)
{
    _cache.reset();
    _cacheValid = true;
    _cacheScaleX = scaleX;
    _cacheScaleY = scaleY;
    _cacheBounds = getBounds(this);
    if (_cacheBounds.isEmpty() || scaleX <= 0.0 || scaleY <= 0.0) {
        return;
    }
    int w = static_cast<int>(std::ceil(_cacheBounds.width * scaleX));
    int h = static_cast<int>(std::ceil(_cacheBounds.height * scaleY));
    double sx = scaleX;
    double sy = scaleY;
    if (const int limit = renderer.maxTextureSize(); limit > 0 && (w > limit || h > limit)) {
        // Too big for the GPU: the cache gets fewer pixels and is stretched when drawn.
        const double shrink = static_cast<double>(limit) / std::max(w, h);
        w = std::max(1, static_cast<int>(w * shrink));
        h = std::max(1, static_cast<int>(h * shrink));
        sx = w / _cacheBounds.width;
        sy = h / _cacheBounds.height;
    }
    w = std::max(1, w);
    h = std::max(1, h);

    SDL_Renderer* sdl = renderer.sdl();
    SDL_Texture* target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (target == nullptr) {
        return;
    }
    renderer.flush();
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, target);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderClear(sdl);

    RenderState inner;
    inner.matrix = Matrix::translation(-_cacheBounds.x, -_cacheBounds.y).then(Matrix::scaling(sx, sy));
    renderer.beginCache();
    renderChildren(renderer, inner);
    renderer.flush();
    renderer.endCache();

    // Blending onto transparent black leaves colours multiplied by their alpha; they are divided
    // back so that the cache blends like the children it replaces.
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    const bool read = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(sdl, previous);
    renderer.restoreClip();
    SDL_DestroyTexture(target);
    if (!read) {
        return;
    }
    for (Uint32& p : pixels) {
        const Uint32 a = p >> 24;
        if (a == 0 || a == 255) {
            continue;
        }
        auto unmultiply = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
        p = (a << 24) | (unmultiply((p >> 16) & 0xff) << 16) | (unmultiply((p >> 8) & 0xff) << 8) |
            unmultiply(p & 0xff);
    }
    SDL_Texture* cache = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (cache == nullptr) {
        return;
    }
    SDL_UpdateTexture(cache, nullptr, pixels.data(), w * 4);
    _cache = GpuTexture(renderer, cache);
    _cacheScaleX = scaleX;
    _cacheScaleY = scaleY;
}

} // namespace platform
