#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/GpuTexture.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

// The plain container. A flattened sprite draws its children once into a cached texture and from
// then on draws only that texture, until it is unflattened or flattened again: changes to the
// children in between do not show, and the children get no ENTER_FRAME meanwhile (a stage-wide
// layer holds thousands of tiles that the per-frame walk need not visit). The cache is made at the first draw
// after flatten (so a sprite may be flattened before there is a window) and again when the sprite is drawn at
// another scale.
//
// The cache is a grid of chunks of at most CHUNK_PIXELS × CHUNK_PIXELS, each its own texture, so
// that a flattened layer as wide as a whole stage stays within the GPU's texture limits and only
// the chunks in view are drawn. A cache of up to EAGER_PIXELS pixels is made whole at the first
// draw. A larger one is made chunk by chunk as each chunk comes within CHUNK_MARGIN pixels of the
// view, and a chunk that falls more than twice that outside the view is let go (and made again
// if it returns): its memory stays a few chunks whatever the sprite's size, and each chunk shows
// the children as they were when that chunk was made.
class Sprite : public DisplayObjectContainer {
public:
    // Largest side of one cache chunk, pixels.
    static constexpr int CHUNK_PIXELS = 1024;
    // Largest cache made whole at the first draw, pixels (2048 × 2048, 16 MiB).
    static constexpr long long EAGER_PIXELS = 2048LL * 2048LL;
    // How far outside the view a chunk of a large cache is made, pixels of the render target.
    static constexpr int CHUNK_MARGIN = 256;
    // A chunk is drawn in pieces of whole blocks of PIECE_BLOCK × PIECE_BLOCK pixels: blocks with
    // nothing to draw are left out (the software renderer would still read every pixel of them),
    // and a run of opaque blocks is copied without blending. Small enough to follow the edges of
    // tiles and sprites in a sparse layer, large enough to keep the pieces of a chunk few.
    static constexpr int PIECE_BLOCK = 16;

    // Display objects live in std::shared_ptr (std::make_shared<Sprite>()).
    Sprite() = default;

    // Freezes the current look of the children into one texture (made at the next draw).
    void flatten();
    // Goes back to drawing the children one by one.
    void unflatten();
    bool isFlattened() const { return _flattened; }

    // Chunks of the cache that hold a texture now, and the pixels of those textures (a chunk keeps
    // only the bounds of what it shows), for tests and benchmarks.
    int cachedChunks() const;
    std::size_t cachedPixels() const;

    void render(Renderer& renderer, const RenderState& state) override;
    void dispose() override;
    bool childrenTakeFrames() const override { return !_flattened; }

private:
    struct Chunk {
        // Pixels of the whole cache that the chunk covers.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        // The same area in local points.
        Rectangle local;
        // The part of the chunk's pixels that the texture holds (chunk pixels): the bounds of what
        // is not transparent, which is all there is to draw.
        int usedX = 0;
        int usedY = 0;
        int usedWidth = 0;
        int usedHeight = 0;
        // What is drawn of that part, in the texture's pixels: pieces each opaque all through
        // or not, covering every pixel that is not transparent. An opaque piece drawn with full
        // opacity replaces what is under it and is copied without blending.
        struct Piece {
            int x = 0;
            int y = 0;
            int width = 0;
            int height = 0;
            bool opaque = false;
        };
        std::vector<Piece> pieces;
        GpuTexture texture;
        bool made = false;
    };

    void layOutCache(Renderer& renderer, double scaleX, double scaleY);
    void makeChunk(Renderer& renderer, Chunk& chunk);

    bool _flattened = false;
    bool _cacheValid = false;
    // The children's bounds in local points when the cache was laid out, and its pixels per point.
    Rectangle _cacheBounds;
    double _cacheScaleX = 0.0;
    double _cacheScaleY = 0.0;
    bool _eager = true;
    const Renderer* _cacheRenderer = nullptr;
    LifeToken::Watch _cacheRendererAlive;
    std::vector<Chunk> _chunks;
};

} // namespace platform
