#pragma once

#include <cstdint>

struct SDL_Texture;

namespace platform {

// A number told to each texture the renderer makes, never to another, whatever address SDL gives
// it: its pixels are those of its making (the renderer's textures are never drawn into after).
// What the window showed is told by these numbers, not by the textures' addresses.
class TextureSerial final {
public:
    // Gives texture the next number and returns it.
    static std::uint64_t assign(SDL_Texture* texture);
    // The texture's number; 0 for one that has none.
    static std::uint64_t of(SDL_Texture* texture);
};

} // namespace platform
