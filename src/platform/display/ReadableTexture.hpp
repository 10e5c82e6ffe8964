#pragma once

#include <cstdint>

#include <SDL.h>

namespace platform {

// Textures of the software renderer whose pixels can be read back where SDL keeps them: SDL's
// streaming textures, which on that renderer are its own copy of the pixels (no upload behind
// them). The window's copies are drawn from them without SDL's one-pixel-at-a-time blitters.
class ReadableTexture final {
public:
    // A streaming ARGB8888 texture of width × height pixels holding pixels (pitch in bytes), blended
    // by default; null when SDL refuses one.
    static SDL_Texture* create(SDL_Renderer* renderer, int width, int height, const void* pixels, int pitch);
    // The same with any access (create: SDL_TEXTUREACCESS_STREAMING), numbered by TextureSerial.
    static SDL_Texture* make(SDL_Renderer* renderer, int access, int width, int height, const void* pixels,
                             int pitch);

    // The pixels of a texture made by create, while it is locked.
    class Lock final {
    public:
        explicit Lock(SDL_Texture* texture);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

        // Null when the texture is not a readable one.
        const std::uint32_t* pixels() const { return _pixels; }
        // Pixels from one row to the next.
        int pitch() const { return _pitch; }

    private:
        SDL_Texture* _texture;
        const std::uint32_t* _pixels = nullptr;
        int _pitch = 0;
    };
};

} // namespace platform
