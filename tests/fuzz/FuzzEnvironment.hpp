#pragma once

#include <cstdlib>

namespace fuzz {

// Headless SDL, as the tests run; a variable the caller set wins.
inline void headless()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

} // namespace fuzz
