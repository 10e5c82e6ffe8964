/*
 * Makes repeatable noise by multiplying each pixel's index, mixed with the seed, in wrapping
 * 32-bit arithmetic.
 */
#include "support/NoisePicture.hpp"

namespace platform::test {

std::vector<std::uint32_t> noisePicture(int w, int h, bool opaque, std::uint32_t seed)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t v = (static_cast<std::uint32_t>(i) ^ seed) * 2654435761u;
        // The bit 0x20000000 keeps each alpha at 0x20 or more.
        pixels[i] = (opaque ? 0xff000000u : (v & 0xff000000u) | 0x20000000u) | (v & 0xffffffu);
    }
    return pixels;
}

} // namespace platform::test
