/*
 * Creates ARGB8888 textures and locks the streaming ones so that their pixels can be read
 * directly.
 */
#include "platform/display/ReadableTexture.hpp"

#include "platform/display/TextureSerial.hpp"

namespace platform {

SDL_Texture* ReadableTexture::make(SDL_Renderer* renderer, int access, int width, int height,
                                   const void* pixels, int pitch)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    // With null pixels the texture is returned unfilled. A failed upload destroys it, so the
    // caller gets a complete texture or null.
    if (pixels != nullptr && SDL_UpdateTexture(texture, nullptr, pixels, pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    TextureSerial::assign(texture);
    return texture;
}

SDL_Texture* ReadableTexture::create(SDL_Renderer* renderer, int width, int height, const void* pixels,
                                     int pitch)
{
    return make(renderer, SDL_TEXTUREACCESS_STREAMING, width, height, pixels, pitch);
}

ReadableTexture::Lock::Lock(SDL_Texture* texture) : _texture(texture)
{
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING) {
        // A null _texture tells the destructor that there is no lock to release.
        _texture = nullptr;
        return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        _texture = nullptr;
        return;
    }
    // Rows that are not whole pixels apart cannot be stepped through as 32-bit values. _pixels
    // stays null, but _texture is kept because the lock is held and must still be released.
    if (pitch % 4 != 0) {
        return;
    }
    _pixels = static_cast<const std::uint32_t*>(pixels);
    _pitch = pitch / 4;
}

ReadableTexture::Lock::~Lock()
{
    if (_texture != nullptr) {
        SDL_UnlockTexture(_texture);
    }
}

} // namespace platform
