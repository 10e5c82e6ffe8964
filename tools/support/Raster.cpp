/*
 * Keeps a picture in a cairo image surface with direct access to its pixels, reads PNG files
 * through cairo and writes them through libpng. The private constructor adopts a surface and
 * caches its size, stride and data pointer, which the pixel methods use without calling cairo.
 * Drawing and direct access share that memory, so markDirty() belongs between the two. savePng()
 * converts the pixels to PNG rows for writePngRows(), whose libpng errors come back in a PngFault
 * and leave as a ToolError.
 */
#include "support/Raster.hpp"

#include "support/ToolError.hpp"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <cairo.h>
#include <png.h>

namespace tools {

namespace {

// The game decodes every atlas when a stage is built, and unfiltering dominates that decode: rows
// are written unfiltered ("none"). The flat colours and clear borders of the art compress better
// that way than with libpng's adaptive filters, and level 1 inflates fastest.
constexpr int PNG_ZLIB_LEVEL = 1;

struct PngFault {
    char message[256] = "";
};

// libpng requires an error handler not to return, so this one keeps the message, cut to the
// buffer's size, and jumps to the setjmp in writePngRows().
void onPngError(png_structp png, png_const_charp message)
{
    auto* fault = static_cast<PngFault*>(png_get_error_ptr(png));
    std::snprintf(fault->message, sizeof fault->message, "%s", message);
    png_longjmp(png, 1);
}

// An empty handler keeps warnings quiet; passing null instead would make libpng print them to
// stderr.
void onPngWarning(png_structp /*png*/, png_const_charp /*message*/)
{
}

// Writes 8-bit rows of the colour type to file; false with fault filled in when libpng fails. Only
// plain values live in this frame, since libpng leaves it by longjmp.
bool writePngRows(std::FILE* file, int width, int height, int colorType, png_bytep* rows, PngFault& fault)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &fault, onPngError, onPngWarning);
    if (png == nullptr) {
        std::snprintf(fault.message, sizeof fault.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(fault.message, sizeof fault.message, "out of memory");
        return false;
    }
    // A libpng error in any call below lands here with a nonzero value. png and info were set
    // before setjmp and are not changed until the end, so they still hold good values for the
    // cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, PNG_ZLIB_LEVEL);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

void Raster::SurfaceDeleter::operator()(cairo_surface_t* s) const
{
    cairo_surface_destroy(s);
}

// Raises sizes below 1 to 1, so 0 x 5 becomes 1 x 5. Cairo clears a new image surface, which makes
// the picture transparent.
Raster::Raster(int width, int height)
    : Raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width < 1 ? 1 : width, height < 1 ? 1 : height))
{
}

// surface_ takes ownership before the status check, so the throw below still releases the surface.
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
    // Cairo reports failure through an error surface, not a null pointer, so the status has to be
    // checked.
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
    // The stride counts bytes and can exceed width * 4. Widening y first keeps the product out of
    // int range limits, and memcpy reads the bytes without breaking aliasing rules.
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
    // Nothing is clipped or blended: the caller must keep the block inside both pictures. Rows go
    // one by one because the two strides can differ.
    for (int row = 0; row < h; ++row) {
        std::memcpy(data_ + static_cast<std::ptrdiff_t>(dy + row) * stride_ + dx * 4,
                    source.data_ + static_cast<std::ptrdiff_t>(sy + row) * source.stride_ + sx * 4,
                    static_cast<std::size_t>(w) * 4);
    }
}

void Raster::markDirty()
{
    // The flush completes pending cairo drawing before pixels are read directly; the mark makes
    // cairo drop anything it cached about them.
    cairo_surface_flush(surface_.get());
    cairo_surface_mark_dirty(surface_.get());
}

void Raster::savePng(const std::string& path) const
{
    std::filesystem::path p(path);
    if (p.has_parent_path()) {
        std::filesystem::create_directories(p.parent_path());
    }
    cairo_surface_flush(surface_.get());
    // As cairo's own writer did: an opaque picture is written as RGB, any other as straight
    // (unpremultiplied) RGBA, each colour rounded to the nearest.
    bool opaque = true;
    for (int y = 0; y < height_ && opaque; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (alpha(x, y) != 255) {
                opaque = false;
                break;
            }
        }
    }
    const int channels = opaque ? 3 : 4;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * channels;
    std::vector<png_byte> bytes(rowBytes * height_);
    std::vector<png_bytep> rows(height_);
    for (int y = 0; y < height_; ++y) {
        // rows points into bytes, so bytes must keep its size until the file is written.
        png_bytep row = bytes.data() + rowBytes * y;
        rows[y] = row;
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t argb = pixel(x, y);
            const std::uint32_t a = argb >> 24;
            png_bytep out = row + static_cast<std::size_t>(x) * channels;
            for (int c = 0; c < 3; ++c) {
                // The shifts are 16, 8 and 0, which gives red, green and blue in the order PNG
                // stores them.
                const std::uint32_t v = (argb >> (16 - 8 * c)) & 0xff;
                // Adding a / 2 rounds the division: v = 64 with a = 128 gives (16320 + 64) / 128 =
                // 128. Alpha 0 is handled apart, as it would divide by zero.
                out[c] = static_cast<png_byte>(a == 0 ? 0 : opaque ? v : (v * 255 + a / 2) / a);
            }
            if (!opaque) {
                out[3] = static_cast<png_byte>(a);
            }
        }
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        throw ToolError(path, std::string("cannot write PNG (") + std::strerror(errno) + ")");
    }
    PngFault fault;
    const bool written = writePngRows(
        file, width_, height_, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, rows.data(), fault);
    // Closing flushes buffered data, so a write error may show up only here.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        // Removes the partial file so that a failed save leaves no broken PNG behind.
        std::filesystem::remove(p);
        throw ToolError(path, std::string("cannot write PNG (") +
                                  (written ? "cannot close the file" : fault.message) + ")");
    }
}

} // namespace tools
