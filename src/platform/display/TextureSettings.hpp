#pragma once

#include <SDL.h>

namespace platform {

// How a texture is laid on its target, set before it is drawn.
class TextureSettings final {
public:
    // Gives texture blend and scale for the draws queued after. SDL reads a texture's blend mode
    // as a draw is queued but its filtering only when the queue runs: the draws queued with the
    // former filtering are run first.
    static void apply(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode scale);
};

} // namespace platform
