#pragma once

#include "platform/display/GpuTexture.hpp"
#include "platform/display/Texture.hpp"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// A texture that owns its pixels. They stay in memory (an SDL surface) and go to the GPU at the
// first draw, so textures, atlases, clips and bounds work without a window.
class ConcreteTexture final : public Texture {
public:
    // Takes ownership of surface (not null); converts it to 32-bit RGBA. scale: pixels per point.
    ConcreteTexture(SDL_Surface* surface, double scale, std::string origin = {});
    ~ConcreteTexture() override;

    double scale() const override { return _scale; }
    ConcreteTexture& root() override { return *this; }
    Rectangle rootRegion() const override { return {0.0, 0.0, regionWidth(), regionHeight()}; }
    double regionWidth() const override;
    double regionHeight() const override;

    // Size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    // The pixels, RGBA in memory order; null once disposed.
    SDL_Surface* surface() const { return _surface; }
    // Where the pixels came from (a file name), for messages.
    const std::string& origin() const { return _origin; }

    // The texture on renderer, uploaded at the first call; null once disposed.
    SDL_Texture* gpuTexture(Renderer& renderer);
    // Frees the pixels and the GPU copy; the texture then draws nothing.
    void dispose();
    bool disposed() const { return _surface == nullptr; }

private:
    SDL_Surface* _surface;
    double _scale;
    std::string _origin;
    int _width = 0;
    int _height = 0;
    GpuTexture _gpu;
};

} // namespace platform
