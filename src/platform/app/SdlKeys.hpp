#pragma once

#include <cstdint>

#include <SDL.h>

namespace platform {

// Between SDL's key codes and the platform's Keyboard codes.
class SdlKeys final {
public:
    SdlKeys() = delete;

    // The Keyboard code of an SDL key; Keyboard::UNKNOWN for keys the layer does not translate.
    static std::uint32_t toKeyCode(SDL_Keycode key);
    // The SDL key of a Keyboard code (SDLK_UNKNOWN when there is none); for tests that type.
    static SDL_Keycode toSdl(std::uint32_t keyCode);
};

} // namespace platform
