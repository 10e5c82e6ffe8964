#pragma once

#include "platform/display/Matrix.hpp"
#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <vector>

struct _cairo_surface;

namespace platform::vector {

// Pixels drawn from a piece: straight (not premultiplied) 0xAARRGGBB, row by row, placed at
// (x, y) in the pixels of the target.
struct RasterImage {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // The whole target pixels that drawing within bounds (local units) covers once toPixels maps it,
    // with a pixel of margin that keeps antialiased edges whole, cut to clipPixels; empty when none.
    static Rectangle pixelArea(const Matrix& toPixels, const Rectangle& bounds, const Rectangle& clipPixels);
    // The pixels of a cairo ARGB32 image surface (flushed), placed at (x, y).
    static RasterImage fromCairo(_cairo_surface* surface, int x, int y);
};

} // namespace platform::vector
