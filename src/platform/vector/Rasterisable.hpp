#pragma once

#include "platform/display/Matrix.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/vector/RasterImage.hpp"

#include <string>

namespace platform::vector {

// Vector drawing that can be turned into pixels: an SVG piece, a canvas's lines and shapes.
class Rasterisable {
public:
    virtual ~Rasterisable() = default;

    // Draws it with toPixels mapping local coordinates to target pixels, keeping only the part
    // inside clipPixels (target pixels). An empty image when nothing of it lies inside.
    virtual RasterImage rasterise(const Matrix& toPixels, const Rectangle& clipPixels) const = 0;
    // What names it in errors (a clip file, a canvas).
    virtual const std::string& source() const = 0;
};

} // namespace platform::vector
