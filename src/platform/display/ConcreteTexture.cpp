#include "platform/display/ConcreteTexture.hpp"

#include "platform/display/Renderer.hpp"

#include <stdexcept>
#include <utility>

#include <SDL.h>

namespace platform {

ConcreteTexture::ConcreteTexture(SDL_Surface* surface, double scale, std::string origin)
    : _surface(surface), _scale(scale > 0.0 ? scale : 1.0), _origin(std::move(origin))
{
    if (_surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(_surface);
        _surface = converted;
        if (_surface == nullptr) {
            throw std::runtime_error("cannot convert the pixels of \"" + _origin + "\": " + SDL_GetError());
        }
    }
    _width = _surface->w;
    _height = _surface->h;
}

ConcreteTexture::~ConcreteTexture()
{
    dispose();
}

double ConcreteTexture::regionWidth() const
{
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

SDL_Texture* ConcreteTexture::gpuTexture(Renderer& renderer)
{
    if (_surface == nullptr) {
        return nullptr;
    }
    if (!_gpu.belongsTo(renderer)) {
        _gpu = GpuTexture(renderer, SDL_CreateTextureFromSurface(renderer.sdl(), _surface));
    }
    return _gpu.get();
}

void ConcreteTexture::dispose()
{
    _gpu.reset();
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
}

} // namespace platform
