/*
 * Maps the wish to stay awake onto SDL's screen-saver switch, inverted.
 */
#include "platform/services/SdlKeepAwake.hpp"

#include <SDL.h>

namespace platform {

void SdlKeepAwake::keepAwake(bool on)
{
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace platform
