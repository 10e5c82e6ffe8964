// A picture's bytes as Texture::fromFile reads a PNG: the header at once, then the pixels (on a
// worker in the game), which must be as many as the header said.
#include "platform/display/PngPicture.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <SDL.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    if (!platform::PngPicture::isPng(bytes)) {
        return 0;
    }
    try {
        const platform::PngPicture::Size header = platform::PngPicture::readSize(bytes, "fuzz.png");
        SDL_Surface* pixels = platform::PngPicture::decode(bytes, "fuzz.png");
        if (pixels->w != header.width || pixels->h != header.height) {
            std::abort();
        }
        SDL_FreeSurface(pixels);
    } catch (const std::runtime_error&) {
        // A broken picture is refused with a message.
    }
    return 0;
}
