#include "platform/display/PngPicture.hpp"

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <png.h>

namespace platform {

namespace {

// What the libpng callbacks share with their caller. libpng leaves a failing call by longjmp, so
// the functions that call it keep only plain values in their frames.
struct Reading {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    char fault[200] = "";
};

void onError(png_structp png, png_const_charp message)
{
    auto* reading = static_cast<Reading*>(png_get_error_ptr(png));
    std::snprintf(reading->fault, sizeof reading->fault, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp /*png*/, png_const_charp /*message*/)
{
}

void readBytes(png_structp png, png_bytep out, png_size_t count)
{
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    if (count > reading->size - reading->at) {
        png_error(png, "the file ends inside the picture");
    }
    std::memcpy(out, reading->data + reading->at, count);
    reading->at += count;
}

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    // Bits of one pixel as stored: bit depth times channels.
    int pixelBits = 0;
};

// At most this many pixels: a picture of more would take over a gigabyte once decoded.
constexpr double MAX_PIXELS = 268435456.0;

// Reads up to the image data; with rows given, also sets up the 32-bit BGRA transforms and reads
// every row into them. False, with reading.fault set, when libpng fails.
bool readPicture(Reading& reading, Header& header, png_bytep* rows, std::size_t rowBytes)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onError, onWarning);
    if (png == nullptr) {
        std::snprintf(reading.fault, sizeof reading.fault, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(reading.fault, sizeof reading.fault, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reading, readBytes);
    // Every chunk's CRC already guards the compressed bytes; zlib's own check of the inflated
    // ones would only cost time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    header.width = png_get_image_width(png, info);
    header.height = png_get_image_height(png, info);
    header.pixelBits = png_get_bit_depth(png, info) * png_get_channels(png, info);
    if (rows != nullptr) {
        const png_byte colorType = png_get_color_type(png, info);
        png_set_strip_16(png);
        png_set_packing(png);
        png_set_expand(png);
        if ((colorType & PNG_COLOR_MASK_COLOR) == 0) {
            png_set_gray_to_rgb(png);
        }
        if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(png, info, PNG_INFO_tRNS) == 0) {
            png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        }
        png_set_bgr(png);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != rowBytes) {
            png_error(png, "unexpected row layout");
        }
        png_read_image(png, rows);
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

[[noreturn]] void fail(const std::string& origin, const std::string& why)
{
    throw std::runtime_error("cannot load texture \"" + origin + "\": not a readable image (" + why + ")");
}

} // namespace

bool PngPicture::isPng(const std::vector<unsigned char>& bytes)
{
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

PngPicture::Size PngPicture::readSize(const std::vector<unsigned char>& bytes, const std::string& origin)
{
    Reading reading;
    reading.data = bytes.data();
    reading.size = bytes.size();
    Header header;
    if (!readPicture(reading, header, nullptr, 0)) {
        fail(origin, reading.fault);
    }
    const double pixels = static_cast<double>(header.width) * static_cast<double>(header.height);
    if (pixels > MAX_PIXELS) {
        fail(origin, "too large: " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                         " pixels");
    }
    // Deflate packs at most 1032 bytes into one: a file too short to hold its rows even at that
    // rate is cut short or lies about its size, and is refused before its pixels are allocated.
    const double rowBytes = std::ceil(static_cast<double>(header.width) * header.pixelBits / 8.0) + 1.0;
    if (rowBytes * static_cast<double>(header.height) > static_cast<double>(bytes.size()) * 1032.0) {
        fail(origin, "the file is too short for " + std::to_string(header.width) + " x " +
                         std::to_string(header.height) + " pixels");
    }
    return {static_cast<int>(header.width), static_cast<int>(header.height)};
}

SDL_Surface* PngPicture::decode(const std::vector<unsigned char>& bytes, const std::string& origin)
{
    const Size size = readSize(bytes, origin);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_BGRA32);
    if (surface == nullptr) {
        fail(origin, SDL_GetError());
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(size.height));
    for (int y = 0; y < size.height; ++y) {
        rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
    }
    Reading reading;
    reading.data = bytes.data();
    reading.size = bytes.size();
    Header header;
    if (!readPicture(reading, header, rows.data(), static_cast<std::size_t>(size.width) * 4)) {
        SDL_FreeSurface(surface);
        fail(origin, reading.fault);
    }
    return surface;
}

} // namespace platform
