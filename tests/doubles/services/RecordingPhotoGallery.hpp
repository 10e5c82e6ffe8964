#pragma once

#include "platform/services/PhotoGallery.hpp"

#include <string>
#include <vector>

namespace platform {

// A test double that saves nothing and remembers each picture's name and size.
class RecordingPhotoGallery final : public PhotoGallery {
public:
    struct Picture {
        std::string name;
        // Pixels.
        int width;
        int height;
    };

    std::filesystem::path addPicture(SDL_Surface& picture, const std::string& name) override;

    const std::vector<Picture>& pictures() const { return _pictures; }

private:
    std::vector<Picture> _pictures;
};

} // namespace platform
