/*
 * Moves a picture's pixels from memory, a pending decode or a reload to the GPU. gpuTexture drives
 * this: it returns the copy already made for that renderer, or else has fetchPixels fill _surface,
 * converts it to the renderer's format and uploads it. Width and height are fixed at construction,
 * so they can be read before any pixels arrive and after the pixels have left memory. dispose ends
 * the cycle for good, and the destructor calls it too.
 */
#include "platform/display/ConcreteTexture.hpp"

#include "platform/core/Deferred.hpp"
#include "platform/display/Renderer.hpp"

#include <stdexcept>
#include <utility>

#include <SDL.h>

namespace platform {

namespace {

// The format most renderers take as it is (SDL's software and OpenGL renderers list it first).
constexpr Uint32 USUAL_FORMAT = SDL_PIXELFORMAT_ARGB8888;

// The renderer's own 32-bit format with alpha: the first such one it lists.
Uint32 nativeFormat(SDL_Renderer* renderer)
{
    // FOURCC formats are skipped first, because the alpha and bit-size macros describe packed RGB
    // layouts, not YUV ones. When the query fails or nothing matches, the usual format is returned
    // and SDL converts as needed.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            const Uint32 f = info.texture_formats[i];
            if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) && SDL_BITSPERPIXEL(f) == 32) {
                return f;
            }
        }
    }
    return USUAL_FORMAT;
}

// surface in format, freeing the old one when it had to be converted.
SDL_Surface* inFormat(SDL_Surface* surface, Uint32 format, const std::string& origin)
{
    // Takes over the surface passed in: the caller must go on with the returned pointer, which is
    // the same one when the format already matches.
    if (surface->format->format == format) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    SDL_FreeSurface(surface);
    if (converted == nullptr) {
        throw std::runtime_error("cannot convert the pixels of \"" + origin + "\": " + SDL_GetError());
    }
    return converted;
}

} // namespace

ConcreteTexture::ConcreteTexture(SDL_Surface* surface, double scale, std::string origin)
    : _surface(surface), _scale(scale > 0.0 ? scale : 1.0), _origin(std::move(origin))
{
    _surface = inFormat(_surface, USUAL_FORMAT, _origin);
    _width = _surface->w;
    _height = _surface->h;
}

void ConcreteTexture::FreeSurface::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

ConcreteTexture::ConcreteTexture(std::shared_ptr<Deferred<Pixels>> pending, int width, int height,
                                 Reload reload, double scale, std::string origin)
    : _pending(std::move(pending)), _reload(std::move(reload)), _scale(scale > 0.0 ? scale : 1.0),
      _origin(std::move(origin)), _width(width), _height(height)
{
    if (!_pending || !_reload) {
        throw std::invalid_argument("a texture of \"" + _origin +
                                    "\" needs its pixels and a way to reload them");
    }
}

ConcreteTexture::~ConcreteTexture()
{
    dispose();
}

double ConcreteTexture::regionWidth() const
{
    // Points are pixels divided by scale: 200 pixels at scale 2 are 100 points wide. The
    // constructors replace a scale of 0 or less with 1, so this never divides by zero.
    return _width / _scale;
}

double ConcreteTexture::regionHeight() const
{
    return _height / _scale;
}

int ConcreteTexture::pixelWidth() const
{
    return _width;
}

int ConcreteTexture::pixelHeight() const
{
    return _height;
}

void ConcreteTexture::fetchPixels()
{
    if (_surface != nullptr) {
        return;
    }
    Pixels fetched;
    if (_pending) {
        // Moving the handle out makes the decode a one-time source: any later fetch, even after
        // take has thrown, goes to _reload.
        const std::shared_ptr<Deferred<Pixels>> pending = std::move(_pending);
        fetched = pending->take();
    } else {
        fetched = _reload();
    }
    // Callers may already have laid out regions and bounds from the size given at construction, so
    // pixels of another size are refused.
    if (fetched->w != _width || fetched->h != _height) {
        throw std::runtime_error("cannot load texture \"" + _origin +
                                 "\": its size changed since it was read");
    }
    _surface = fetched.release();
}

SDL_Texture* ConcreteTexture::gpuTexture(Renderer& renderer)
{
    if (_disposed) {
        return nullptr;
    }
    // A single GPU copy is held, so drawing on a different renderer uploads again and replaces it.
    if (_gpu.belongsTo(renderer)) {
        return _gpu.get();
    }
    fetchPixels();
    // Pixels made in memory stay in the converted format, so trying again on the same renderer
    // needs no second conversion.
    _surface = inFormat(_surface, nativeFormat(renderer.sdl()), _origin);
    _gpu = GpuTexture(renderer, renderer.createTexture(_surface));
    // A file's pixels can be had again; a refused upload keeps them, to be tried at the next draw.
    if (_reload && _gpu.get() != nullptr) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
    return _gpu.get();
}

void ConcreteTexture::dispose()
{
    // Set for good: gpuTexture tests it first, so a disposed texture is not decoded or uploaded
    // again. Calling dispose twice does no harm, as the surface pointer is cleared after the free.
    _disposed = true;
    _gpu.reset();
    _pending.reset();
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
}

} // namespace platform
