#pragma once

#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

// Reads PNG files held in memory with libpng. Static only; safe to use from several threads at
// once, each on its own bytes.
class PngPicture final {
public:
    PngPicture() = delete;

    // Size in pixels.
    struct Size {
        int width = 0;
        int height = 0;
    };

    // True when bytes start with the PNG signature.
    static bool isPng(const std::vector<unsigned char>& bytes);
    // Reads the header only. Throws std::runtime_error naming origin and the fault when it is
    // not a PNG header libpng accepts, when the picture has over 2^28 pixels (a gigabyte once
    // decoded), or when the file is too short to hold that many pixels however well compressed.
    static Size readSize(const std::vector<unsigned char>& bytes, const std::string& origin);
    // Decodes the whole picture into a new surface (the caller frees it) of 32-bit ARGB pixels
    // (SDL_PIXELFORMAT_BGRA32: B, G, R, A in memory), whatever the file's colour type: palettes and
    // grey expanded, 16-bit channels cut to 8, opaque types given an alpha of 255; no gamma change.
    // Throws std::runtime_error naming origin and the fault.
    static SDL_Surface* decode(const std::vector<unsigned char>& bytes, const std::string& origin);
};

} // namespace platform
