#pragma once

#include "platform/display/GpuTexture.hpp"
#include "platform/display/Texture.hpp"

#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace platform {

template <class T> class Deferred;

// A texture that owns its pixels. Its size is known at once, so textures, atlases, clips and
// bounds work without a window; the pixels go to the GPU at the first draw, in the renderer's own
// pixel format, so that drawing them needs no conversion.
//
// A picture from a file is decoded on another core meanwhile (Deferred), and its pixels
// leave memory once they are on the GPU: should another renderer need them, they are decoded
// again from the file. Pixels made in memory stay with the texture.
class ConcreteTexture final : public Texture {
public:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    // Decoded pixels.
    using Pixels = std::unique_ptr<SDL_Surface, FreeSurface>;
    // Gives the pixels of a file again; throws std::runtime_error naming the file when it cannot.
    using Reload = std::function<Pixels()>;

    // Takes ownership of surface (not null), kept for the texture's life. scale: pixels per point.
    ConcreteTexture(SDL_Surface* surface, double scale, std::string origin = {});
    // The pixels of a file being decoded, width × height of them; reload gives them again after
    // they have left memory. scale: pixels per point.
    ConcreteTexture(std::shared_ptr<Deferred<Pixels>> pending, int width, int height, Reload reload,
                    double scale, std::string origin);
    ~ConcreteTexture() override;

    double scale() const override { return _scale; }
    ConcreteTexture& root() override { return *this; }
    Rectangle rootRegion() const override { return {0.0, 0.0, regionWidth(), regionHeight()}; }
    double regionWidth() const override;
    double regionHeight() const override;

    // Size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    // Where the pixels came from (a file name), for messages.
    const std::string& origin() const { return _origin; }
    // True while decoded (or decoding) pixels are held in memory beside any GPU copy.
    bool pixelsInMemory() const { return _surface != nullptr || _pending != nullptr; }

    // The texture on renderer, uploaded at the first call; null once disposed or when the
    // renderer refuses it. Waits for the decode of a file's pixels; throws std::runtime_error
    // naming the file when they cannot be decoded.
    SDL_Texture* gpuTexture(Renderer& renderer);
    // Frees the pixels and the GPU copy; the texture then draws nothing.
    void dispose();
    bool disposed() const { return _disposed; }

private:
    // The pixels, from memory, the decode or the file, in _surface.
    void fetchPixels();

    SDL_Surface* _surface = nullptr;
    std::shared_ptr<Deferred<Pixels>> _pending;
    Reload _reload;
    double _scale;
    std::string _origin;
    int _width = 0;
    int _height = 0;
    bool _disposed = false;
    GpuTexture _gpu;
};

} // namespace platform
