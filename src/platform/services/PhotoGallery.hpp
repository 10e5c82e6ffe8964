#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace platform {

// Where the player's saved pictures go.
class PhotoGallery {
public:
    PhotoGallery() = default;
    PhotoGallery(const PhotoGallery&) = delete;
    PhotoGallery& operator=(const PhotoGallery&) = delete;
    virtual ~PhotoGallery() = default;

    // Adds the picture under the name (without extension), never replacing a picture
    // already there. Returns where it went. Throws std::runtime_error naming the file and
    // the fault when it cannot be saved, std::invalid_argument for a name that
    // RecordStore::isValidName refuses.
    virtual std::filesystem::path addPicture(SDL_Surface& picture, const std::string& name) = 0;
};

} // namespace platform
