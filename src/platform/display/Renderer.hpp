#pragma once

#include "platform/core/LifeToken.hpp"
#include "platform/display/BlendMode.hpp"
#include "platform/display/GpuTexture.hpp"
#include "platform/display/KeptFrame.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/OcclusionQueue.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/ScaledCopies.hpp"
#include "platform/display/Smoothing.hpp"

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

namespace platform {

// Draws the display tree through an SDL renderer: every quad becomes two triangles of
// SDL_RenderGeometry, and consecutive quads with the same texture, blend mode and filtering go
// out in one call. The renderer owns its SDL_Renderer.
class Renderer final {
public:
    // Takes ownership of renderer (not null).
    explicit Renderer(SDL_Renderer* renderer);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    SDL_Renderer* sdl() const { return _renderer; }
    LifeToken::Watch watch() const { return _life.watch(); }

    // Size of the current render target in pixels.
    int outputWidth() const;
    int outputHeight() const;
    // Largest texture side the renderer takes, in pixels (0 when it sets no limit).
    int maxTextureSize() const { return _maxTextureSize; }

    // Makes a blended texture of width × height ARGB8888 pixels (pitch in bytes): on the software
    // renderer one whose pixels the window's copies read directly (see ReadableTexture). Null when
    // SDL refuses one.
    SDL_Texture* createTexture(int width, int height, const void* pixels, int pitch);
    // The same from the pixels of a surface of any format.
    SDL_Texture* createTexture(SDL_Surface* surface);

    // Clears the whole target to an opaque colour 0xRRGGBB.
    void clear(std::uint32_t rgb);
    // Limits drawing to a rectangle of target pixels; an empty rectangle removes the limit.
    void setClip(const Rectangle& pixels);

    // Queues a quad: the local rectangle, mapped to target pixels by matrix, filled with the part
    // uv (0 to 1) of texture (or with plain colour when texture is null), tinted by rgb 0xRRGGBB
    // and faded by alpha.
    void drawQuad(const Matrix& matrix, const Rectangle& local, SDL_Texture* texture, const Rectangle& uv,
                  std::uint32_t rgb, double alpha, BlendMode blendMode, Smoothing smoothing);
    // Sends the queued quads to SDL.
    void flush();
    // Sends the software renderer's copies held back for the window (see OcclusionQueue) to SDL:
    // before the frame is presented or its pixels read.
    void sendHeldCopies();
    // Sends the held copies just before the frame is presented: cells that show what they showed
    // in the frame before are not drawn again (see OcclusionQueue::sendFrame).
    void sendFrame();
    // The window's pixels may have changed behind the renderer (a window event): the next frame is
    // drawn whole.
    void forgetShownFrame();
    // The copies held back for the window, for tests and benchmarks.
    const OcclusionQueue& heldCopies() const { return _held; }
    OcclusionQueue& heldCopies() { return _held; }
    // The frames kept on a renderer that draws through the GPU (see KeptFrame), or null.
    KeptFrame* keptFrame() { return _kept.get(); }

    // Number of SDL_RenderGeometry calls since the last reset, for benchmarks and tests.
    int drawCalls() const { return _drawCalls; }
    void resetDrawCalls() { _drawCalls = 0; }

    // True while a flattened container renders its children into its cache; nested flattened
    // containers then draw their children directly.
    bool renderingCache() const { return _cacheDepth > 0; }
    void beginCache() { ++_cacheDepth; }
    void endCache() { --_cacheDepth; }
    // Puts back the clip after a change of render target (SDL resets it).
    void restoreClip();

    // Called by the holder of a texture of this renderer just before it destroys it.
    void forgetTexture(SDL_Texture* texture);
    // The scaled and mirrored copies the software renderer draws from, for tests and benchmarks.
    const ScaledCopies& scaledCopies() const { return _scaledCopies; }

    // Bytes of scaled copies the software renderer keeps at most: the backdrop stretched to a
    // 1280-wide window and a few hundred sprite frames.
    static constexpr std::size_t SCALED_COPIES_BUDGET = 16u << 20;

private:
    // Plain colour is drawn as a tinted white texel: SDL draws untextured rectangles through a
    // path that ignores additive blending.
    SDL_Texture* whiteTexture();
    // Sends the queued quads as copies, the software renderer's fast path (its triangles are
    // rasterised pixel by pixel); quads that are not axis-aligned go as triangles.
    void copyQuads();
    // Whether copies are held back: on the software renderer, drawing on the window.
    bool holdsCopies() const;
    // Whether quads go to the kept frame: through the GPU, drawing on the window.
    bool keepsFrame() const;
    SDL_Rect sdlClip() const;

    SDL_Renderer* _renderer;
    GpuTexture _white;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    SDL_Texture* _texture = nullptr;
    SDL_BlendMode _blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode _scale = SDL_ScaleModeNearest;
    Rectangle _clip;
    int _drawCalls = 0;
    int _cacheDepth = 0;
    int _maxTextureSize = 0;
    bool _software = false;
    OcclusionQueue _held;
    std::unique_ptr<KeptFrame> _kept;
    ScaledCopies _scaledCopies{SCALED_COPIES_BUDGET};
    LifeToken _life;
};

} // namespace platform
