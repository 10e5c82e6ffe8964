#include "support/Raster.hpp"

#include "support/ToolError.hpp"

#include <cstring>
#include <filesystem>

#include <cairo.h>

namespace tools {

void Raster::SurfaceDeleter::operator()(cairo_surface_t* s) const
{
    cairo_surface_destroy(s);
}

Raster::Raster(int width, int height)
    : Raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width < 1 ? 1 : width, height < 1 ? 1 : height))
{
}

Raster::Raster(cairo_surface_t* adopted) : surface_(adopted)
{
    if (cairo_surface_status(adopted) != CAIRO_STATUS_SUCCESS) {
        throw ToolError("picture", cairo_status_to_string(cairo_surface_status(adopted)));
    }
    cairo_surface_flush(adopted);
    width_ = cairo_image_surface_get_width(adopted);
    height_ = cairo_image_surface_get_height(adopted);
    stride_ = cairo_image_surface_get_stride(adopted);
    data_ = cairo_image_surface_get_data(adopted);
}

Raster Raster::loadPng(const std::string& path)
{
    if (!std::filesystem::exists(path)) {
        throw ToolError(path, "file not found");
    }
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::string why = cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        throw ToolError(path, "not a readable PNG (" + why + ")");
    }
    if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
        // Opaque PNGs come in as RGB24; redraw them so every picture has the same layout.
        int w = cairo_image_surface_get_width(s);
        int h = cairo_image_surface_get_height(s);
        Raster out(w, h);
        cairo_t* cr = cairo_create(out.surface());
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        out.markDirty();
        return out;
    }
    return Raster(s);
}

std::uint32_t Raster::pixel(int x, int y) const
{
    std::uint32_t v;
    std::memcpy(&v, data_ + static_cast<std::ptrdiff_t>(y) * stride_ + x * 4, 4);
    return v;
}

void Raster::setPixel(int x, int y, std::uint32_t argb)
{
    std::memcpy(data_ + static_cast<std::ptrdiff_t>(y) * stride_ + x * 4, &argb, 4);
}

void Raster::blit(const Raster& source, int sx, int sy, int w, int h, int dx, int dy)
{
    for (int row = 0; row < h; ++row) {
        std::memcpy(data_ + static_cast<std::ptrdiff_t>(dy + row) * stride_ + dx * 4,
                    source.data_ + static_cast<std::ptrdiff_t>(sy + row) * source.stride_ + sx * 4,
                    static_cast<std::size_t>(w) * 4);
    }
}

void Raster::markDirty()
{
    cairo_surface_flush(surface_.get());
    cairo_surface_mark_dirty(surface_.get());
}

void Raster::savePng(const std::string& path) const
{
    std::filesystem::path p(path);
    if (p.has_parent_path()) {
        std::filesystem::create_directories(p.parent_path());
    }
    cairo_surface_mark_dirty(surface_.get());
    cairo_status_t st = cairo_surface_write_to_png(surface_.get(), path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        throw ToolError(path, std::string("cannot write PNG (") + cairo_status_to_string(st) + ")");
    }
}

} // namespace tools
