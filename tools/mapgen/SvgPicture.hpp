#pragma once

#include <memory>
#include <string>

#include <cairo.h>

namespace mapgen {

// An SVG document rasterised at its own size (one user unit = one pixel).
class SvgPicture final {
public:
    // Rasterises the file; throws MapError naming it when it cannot be read.
    explicit SvgPicture(const std::string& path);
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    [[nodiscard]] int width() const { return width_; }   // pixels
    [[nodiscard]] int height() const { return height_; } // pixels
    [[nodiscard]] cairo_surface_t* surface() const { return surface_.get(); }
    // Writes the picture as PNG; throws MapError naming the file.
    void savePng(const std::string& path) const;

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace mapgen
