/*
 * Loads an SVG with librsvg and draws it once, in the constructor, onto a cairo image surface that
 * the object owns. Later reads and the PNG export use that surface, so the SVG file is not needed
 * again.
 */
#include "SvgPicture.hpp"

#include "MapError.hpp"

#include <cmath>

#include <librsvg/rsvg.h>

namespace mapgen {

SvgPicture::SvgPicture(const std::string& path)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (handle == nullptr) {
        std::string why = error != nullptr ? error->message : "unknown error";
        if (error != nullptr) {
            g_error_free(error);
        }
        throw MapError(path + ": cannot read the SVG: " + why);
    }
    gdouble w = 0;
    gdouble h = 0;
    // Fails for sizes that cannot be resolved to pixels, such as percentages, and for less than
    // one pixel either way.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1) {
        g_object_unref(handle);
        throw MapError(path + ": the SVG has no width and height in pixels");
    }
    // The surface needs whole pixels, so 99.6 becomes 100, while the viewport keeps the exact
    // size.
    width_ = static_cast<int>(std::lround(w));
    height_ = static_cast<int>(std::lround(h));
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));
    cairo_t* cr = cairo_create(surface_.get());
    RsvgRectangle viewport{0, 0, w, h};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        std::string why = error != nullptr ? error->message : "unknown error";
        if (error != nullptr) {
            g_error_free(error);
        }
        throw MapError(path + ": cannot draw the SVG: " + why);
    }
    // Finishes pending drawing, so that code reading the surface's pixels directly sees the full
    // picture.
    cairo_surface_flush(surface_.get());
}

void SvgPicture::savePng(const std::string& path) const
{
    if (cairo_surface_write_to_png(surface_.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw MapError(path + ": cannot write the PNG");
    }
}

} // namespace mapgen
