/*
 * Owns an SDL texture together with a watch on its renderer's life. Every access to the renderer
 * or the texture first asks that watch, because both pointers dangle once the renderer is gone.
 */
#include "platform/display/GpuTexture.hpp"

#include "platform/display/Renderer.hpp"

#include <utility>

#include <SDL.h>

namespace platform {

GpuTexture::GpuTexture(Renderer& renderer, SDL_Texture* texture)
    : _texture(texture), _renderer(&renderer), _rendererAlive(renderer.watch())
{
}

// The source is left with null pointers, so its destructor frees nothing.
GpuTexture::GpuTexture(GpuTexture&& other) noexcept
    : _texture(std::exchange(other._texture, nullptr)), _renderer(std::exchange(other._renderer, nullptr)),
      _rendererAlive(std::move(other._rendererAlive))
{
}

GpuTexture& GpuTexture::operator=(GpuTexture&& other) noexcept
{
    // Moving onto itself would otherwise destroy the texture in reset.
    if (this != &other) {
        reset();
        _texture = std::exchange(other._texture, nullptr);
        _renderer = std::exchange(other._renderer, nullptr);
        _rendererAlive = std::move(other._rendererAlive);
    }
    return *this;
}

GpuTexture::~GpuTexture()
{
    reset();
}

SDL_Texture* GpuTexture::get() const
{
    return _rendererAlive.alive() ? _texture : nullptr;
}

bool GpuTexture::belongsTo(const Renderer& renderer) const
{
    // The address alone is not enough: a new renderer may stand where a destroyed one was.
    return _texture != nullptr && _renderer == &renderer && _rendererAlive.alive();
}

void GpuTexture::reset()
{
    if (_texture != nullptr && _rendererAlive.alive()) {
        // The renderer is told while the pointer is still valid.
        _renderer->forgetTexture(_texture);
        SDL_DestroyTexture(_texture);
    }
    _texture = nullptr;
    _renderer = nullptr;
    _rendererAlive = {};
}

} // namespace platform
