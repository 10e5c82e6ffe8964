/*
 * Translates key codes both ways: letters and digits by their offset within a range, the rest
 * through a switch. Several SDL keys can share one code, so the way back picks a single key:
 * SDLK_RSHIFT becomes SHIFT, which returns as SDLK_LSHIFT. A code without a match gives UNKNOWN or
 * SDLK_UNKNOWN.
 */
#include "platform/app/SdlKeys.hpp"

#include "platform/core/Keyboard.hpp"

namespace platform {

std::uint32_t SdlKeys::toKeyCode(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z) {
        // SDL's letter codes are the lower-case characters, so only the offset carries over:
        // SDLK_c is 2 past SDLK_a, and 65 + 2 is 67, Keyboard::C.
        return Keyboard::A + static_cast<std::uint32_t>(key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<std::uint32_t>('0' + (key - SDLK_0));
    }
    switch (key) {
    case SDLK_LEFT:
        return Keyboard::LEFT;
    case SDLK_RIGHT:
        return Keyboard::RIGHT;
    case SDLK_UP:
        return Keyboard::UP;
    case SDLK_DOWN:
        return Keyboard::DOWN;
    case SDLK_SPACE:
        return Keyboard::SPACE;
    case SDLK_BACKSPACE:
        return Keyboard::BACKSPACE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Keyboard::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Keyboard::CONTROL;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Keyboard::ENTER;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Keyboard::BACK;
    default:
        return Keyboard::UNKNOWN;
    }
}

SDL_Keycode SdlKeys::toSdl(std::uint32_t keyCode)
{
    if (keyCode >= Keyboard::A && keyCode <= Keyboard::Z) {
        return static_cast<SDL_Keycode>(SDLK_a + (keyCode - Keyboard::A));
    }
    // Digits have no Keyboard constants; their codes are the characters themselves, so '7' is 55
    // in both directions.
    if (keyCode >= '0' && keyCode <= '9') {
        return static_cast<SDL_Keycode>(SDLK_0 + (keyCode - '0'));
    }
    switch (keyCode) {
    case Keyboard::LEFT:
        return SDLK_LEFT;
    case Keyboard::RIGHT:
        return SDLK_RIGHT;
    case Keyboard::UP:
        return SDLK_UP;
    case Keyboard::DOWN:
        return SDLK_DOWN;
    case Keyboard::SPACE:
        return SDLK_SPACE;
    case Keyboard::BACKSPACE:
        return SDLK_BACKSPACE;
    case Keyboard::SHIFT:
        return SDLK_LSHIFT;
    case Keyboard::CONTROL:
        return SDLK_LCTRL;
    case Keyboard::ENTER:
        return SDLK_RETURN;
    case Keyboard::BACK:
        return SDLK_ESCAPE;
    default:
        return SDLK_UNKNOWN;
    }
}

} // namespace platform
