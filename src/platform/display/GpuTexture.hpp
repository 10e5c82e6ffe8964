#pragma once

#include "platform/core/LifeToken.hpp"

struct SDL_Texture;

namespace platform {

class Renderer;

// A texture living on one renderer. SDL frees a renderer's textures with the renderer, so this
// holder destroys its texture only while that renderer still exists.
class GpuTexture final {
public:
    GpuTexture() = default;
    GpuTexture(Renderer& renderer, SDL_Texture* texture);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    GpuTexture(GpuTexture&& other) noexcept;
    GpuTexture& operator=(GpuTexture&& other) noexcept;
    ~GpuTexture();

    // The texture, or null when there is none or its renderer is gone.
    SDL_Texture* get() const;
    // True when the texture exists on exactly this renderer.
    bool belongsTo(const Renderer& renderer) const;
    void reset();

private:
    SDL_Texture* _texture = nullptr;
    Renderer* _renderer = nullptr;
    LifeToken::Watch _rendererAlive;
};

} // namespace platform
