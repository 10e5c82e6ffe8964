/*
 * Reads only the surface's size; the returned path names a file that is never written.
 */
#include "doubles/services/RecordingPhotoGallery.hpp"

#include <SDL.h>

namespace platform {

std::filesystem::path RecordingPhotoGallery::addPicture(SDL_Surface& picture, const std::string& name)
{
    _pictures.push_back({name, picture.w, picture.h});
    return name + ".png";
}

} // namespace platform
