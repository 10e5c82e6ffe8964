#pragma once

#include <cstdint>
#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace tools {

// A picture in memory: cairo's 32-bit premultiplied ARGB, one uint32 per pixel in native byte order.
class Raster final {
public:
    // An empty (fully transparent) picture; sizes in pixels, at least 1 each.
    Raster(int width, int height);
    Raster(Raster&&) noexcept = default;
    Raster& operator=(Raster&&) noexcept = default;
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;
    ~Raster() = default;

    // Reads a PNG file; throws ToolError naming the file when it cannot be read.
    static Raster loadPng(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    // Premultiplied ARGB of pixel (x, y); both in range.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    std::uint8_t alpha(int x, int y) const { return static_cast<std::uint8_t>(pixel(x, y) >> 24); }

    // Copies the w x h block of source at (sx, sy) to (dx, dy) of this picture, replacing what was there.
    void blit(const Raster& source, int sx, int sy, int w, int h, int dx, int dy);

    // Writes the picture as PNG (always the same bytes for the same pixels); throws ToolError on failure.
    void savePng(const std::string& path) const;

    // For drawing with cairo; the picture stays owned by this object. Call markDirty() after drawing.
    cairo_surface_t* surface() const { return surface_.get(); }
    void markDirty();

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const;
    };
    explicit Raster(cairo_surface_t* adopted);

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    unsigned char* data_ = nullptr;
};

} // namespace tools
