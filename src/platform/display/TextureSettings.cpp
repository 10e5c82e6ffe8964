/*
 * Sets blend mode and filtering on a texture, flushing the renderer's queue only when the
 * filtering really changes, so that unchanged settings do not break up SDL's batching.
 */
#include "platform/display/TextureSettings.hpp"

namespace platform {

void TextureSettings::apply(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                            SDL_ScaleMode scale)
{
    SDL_SetTextureBlendMode(texture, blend);
    SDL_ScaleMode current = scale;
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current != scale) {
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(texture, scale);
    }
}

} // namespace platform
