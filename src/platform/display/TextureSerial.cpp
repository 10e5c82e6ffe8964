/*
 * Numbers textures from one process-wide counter and keeps the number in SDL's user data pointer
 * itself, so nothing is allocated or freed.
 */
#include "platform/display/TextureSerial.hpp"

#include <atomic>

#include <SDL.h>

namespace platform {

namespace {

std::atomic<std::uintptr_t> lastSerial{0};

} // namespace

std::uint64_t TextureSerial::assign(SDL_Texture* texture)
{
    // Incrementing before use makes the first number 1, leaving 0 for a texture whose user data
    // was never set.
    const std::uintptr_t serial = ++lastSerial;
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(serial));
    return serial;
}

std::uint64_t TextureSerial::of(SDL_Texture* texture)
{
    return reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
}

} // namespace platform
