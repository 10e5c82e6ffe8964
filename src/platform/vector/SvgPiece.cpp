#include "platform/vector/SvgPiece.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace platform::vector {

namespace {

// A viewport of one pixel with no viewBox maps user units to pixels one to one; the generated
// documents let their drawing overflow it.
constexpr RsvgRectangle UNIT_VIEWPORT{0.0, 0.0, 1.0, 1.0};

std::string takeMessage(GError* error)
{
    std::string message = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return message;
}

} // namespace

SvgPiece::SvgPiece(const std::string& svg, std::string source, std::string what)
    : _source(std::move(source)), _what(std::move(what))
{
    GError* error = nullptr;
    // No base file: the documents may not reach other files.
    _handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (_handle == nullptr) {
        throw std::runtime_error(_source + ": " + _what + " cannot be drawn: " + takeMessage(error));
    }
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    if (rsvg_handle_get_geometry_for_layer(_handle, nullptr, &UNIT_VIEWPORT, &ink, &logical, &error) ==
        FALSE) {
        const std::string message = takeMessage(error);
        g_object_unref(_handle);
        _handle = nullptr;
        throw std::runtime_error(_source + ": " + _what + " cannot be measured: " + message);
    }
    if (ink.width > 0.0 && ink.height > 0.0) {
        _bounds = {ink.x, ink.y, ink.width, ink.height};
    }
}

SvgPiece::~SvgPiece()
{
    if (_handle != nullptr) {
        g_object_unref(_handle);
    }
}

RasterImage SvgPiece::rasterise(const Matrix& m, const Rectangle& clip) const
{
    RasterImage image;
    if (_bounds.isEmpty()) {
        return image;
    }
    // A pixel of margin keeps antialiased edges whole.
    Rectangle area = m.transformBounds(_bounds);
    area = {area.x - 1.0, area.y - 1.0, area.width + 2.0, area.height + 2.0};
    area = area.intersection(clip);
    if (area.isEmpty()) {
        return image;
    }
    const int x0 = static_cast<int>(std::floor(area.x));
    const int y0 = static_cast<int>(std::floor(area.y));
    const int x1 = static_cast<int>(std::ceil(area.right()));
    const int y1 = static_cast<int>(std::ceil(area.bottom()));
    if (x1 <= x0 || y1 <= y0) {
        return image;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error(_source + ": " + _what + ": no memory for " + std::to_string(x1 - x0) +
                                 " x " + std::to_string(y1 - y0) + " pixels");
    }
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx - x0, m.ty - y0);
    cairo_set_matrix(cr, &matrix);
    GError* error = nullptr;
    const gboolean drawn = rsvg_handle_render_document(_handle, cr, &UNIT_VIEWPORT, &error);
    cairo_destroy(cr);
    if (drawn == FALSE) {
        cairo_surface_destroy(surface);
        throw std::runtime_error(_source + ": " + _what + " cannot be drawn: " + takeMessage(error));
    }
    cairo_surface_flush(surface);
    image.x = x0;
    image.y = y0;
    image.width = x1 - x0;
    image.height = y1 - y0;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 0) {
                out[x] = 0;
            } else if (a == 255) {
                out[x] = p;
            } else {
                // cairo keeps colours premultiplied by alpha; SDL blends straight colours.
                const std::uint32_t r = std::min<std::uint32_t>(255, (((p >> 16) & 0xff) * 255 + a / 2) / a);
                const std::uint32_t g = std::min<std::uint32_t>(255, (((p >> 8) & 0xff) * 255 + a / 2) / a);
                const std::uint32_t b = std::min<std::uint32_t>(255, ((p & 0xff) * 255 + a / 2) / a);
                out[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

} // namespace platform::vector
