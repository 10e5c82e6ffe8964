/*
 * Works out which whole target pixels a drawing touches, and converts a finished cairo surface to
 * straight-alpha pixels. The conversion copies everything out and does not destroy the surface,
 * which stays with the caller.
 */
#include "platform/vector/RasterImage.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <cairo.h>

namespace platform::vector {

Rectangle RasterImage::pixelArea(const Matrix& m, const Rectangle& bounds, const Rectangle& clip)
{
    Rectangle target = m.transformBounds(bounds);
    // The margin goes on before the clip, so it cannot reach outside it. A span of 10.3 to 20.6
    // becomes 9.3 to 21.6 and then pixels 9 to 22, a width of 13.
    target = {target.x - 1.0, target.y - 1.0, target.width + 2.0, target.height + 2.0};
    target = target.intersection(clip);
    if (target.isEmpty()) {
        return {};
    }
    const double x0 = std::floor(target.x);
    const double y0 = std::floor(target.y);
    const Rectangle pixels{x0, y0, std::ceil(target.right()) - x0, std::ceil(target.bottom()) - y0};
    return pixels.isEmpty() ? Rectangle{} : pixels;
}

RasterImage RasterImage::fromCairo(cairo_surface_t* surface, int x, int y)
{
    RasterImage image;
    image.x = x;
    image.y = y;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < image.height; ++row) {
        // cairo may pad its rows, so input rows are found by the stride in bytes, while output
        // rows are packed.
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(row) * image.width;
        for (int column = 0; column < image.width; ++column) {
            const std::uint32_t p = in[column];
            const std::uint32_t a = p >> 24;
            // Zero alpha has no colour to recover and would divide by zero below.
            if (a == 0) {
                out[column] = 0;
            } else if (a == 255) {
                out[column] = p;
            } else {
                // cairo keeps colours premultiplied by alpha; SDL blends straight colours.
                const std::uint32_t r = std::min<std::uint32_t>(255, (((p >> 16) & 0xff) * 255 + a / 2) / a);
                // Adding a / 2 rounds to the nearest value: alpha 128 with a channel of 64 gives
                // (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from
                // spilling into its neighbour.
                const std::uint32_t g = std::min<std::uint32_t>(255, (((p >> 8) & 0xff) * 255 + a / 2) / a);
                const std::uint32_t b = std::min<std::uint32_t>(255, ((p & 0xff) * 255 + a / 2) / a);
                out[column] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
    return image;
}

} // namespace platform::vector
