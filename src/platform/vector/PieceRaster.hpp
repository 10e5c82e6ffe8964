#pragma once

#include "platform/display/GpuTexture.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Renderer;
}

namespace platform::vector {

class Rasterisable;

// A piece (or any vector drawing) drawn once into a texture and reused while neither the piece, nor its
// transform to the screen, nor the screen's size changes.
class PieceRaster final {
public:
    PieceRaster() = default;
    PieceRaster(const PieceRaster&) = delete;
    PieceRaster& operator=(const PieceRaster&) = delete;

    // Queues the piece on the renderer at toPixels (local coordinates to window pixels), faded by
    // alpha, drawing it again first when the cache is stale. version: changes whenever the
    // piece's content changes. screen: the window's pixels.
    void draw(Renderer& renderer, const Rasterisable& piece, std::uint64_t version, const Matrix& toPixels,
              const Rectangle& screen, double alpha);
    // Drops the texture.
    void reset();
    // Whether the last drawing, if it was made at toPixels and covers the point (window pixels),
    // is at least SvgPiece::HIT_ALPHA opaque there; nothing when it cannot tell.
    std::optional<bool> drawnAt(Point pixel, const Matrix& toPixels) const;

    // Times the piece was drawn into a texture, for tests and benchmarks.
    std::uint64_t rasterisations() const { return _rasterisations; }

private:
    GpuTexture _texture;
    Rectangle _pixels;
    // One flag per pixel of _pixels, row by row: opaque enough to take the pointer.
    std::vector<bool> _opaque;
    Matrix _matrix;
    Rectangle _screen;
    const Rasterisable* _piece = nullptr;
    std::uint64_t _version = 0;
    bool _valid = false;
    std::uint64_t _rasterisations = 0;
};

} // namespace platform::vector
