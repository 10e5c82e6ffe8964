#pragma once

#include <cstdint>

namespace platform {

// The pixel loops of a copy from an ARGB8888 picture onto an XRGB8888 frame (the window's), giving
// the very pixels SDL's own blitters give for the same copy (SDL 2.26), four at a time. SDL copies
// these one pixel at a time, and in the software renderer's frame that was nearly all of the work.
class PixelLoops final {
public:
    enum class Mode {
        // Source colour over whatever is there (SDL_BLENDMODE_NONE).
        REPLACE,
        // Source over destination by the source's alpha (SDL_BLENDMODE_BLEND).
        BLEND,
        // Source added to destination by the source's alpha (SDL_BLENDMODE_ADD).
        ADD,
    };

    // A copy's tint: each channel 0 to 255, all 255 for none.
    struct Tint {
        std::uint8_t r = 255;
        std::uint8_t g = 255;
        std::uint8_t b = 255;
        std::uint8_t a = 255;

        bool colour() const { return (r & g & b) != 255; }
        bool alpha() const { return a != 255; }
    };

    // Copies width × height pixels from source onto destination; pitches in pixels, not bytes.
    // The areas must not overlap.
    static void copy(const std::uint32_t* source, int sourcePitch, std::uint32_t* destination,
                     int destinationPitch, int width, int height, Mode mode, Tint tint);
    // Sets width × height pixels to xrgb (0x00RRGGBB).
    static void fill(std::uint32_t* destination, int pitch, int width, int height, std::uint32_t xrgb);
};

} // namespace platform
