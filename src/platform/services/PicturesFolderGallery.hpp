#pragma once

#include "platform/services/PhotoGallery.hpp"

#include <filesystem>

namespace platform {

// PNG files in a folder, usually XdgPaths().picturesDir(). The first picture of a name is
// <name>.png, later ones <name>-2.png, <name>-3.png and so on. Each file appears whole: it
// is written under a temporary name and then given its own, which fails rather than
// replace a file that appeared meanwhile.
class PicturesFolderGallery final : public PhotoGallery {
public:
    // The folder is made when the first picture is added.
    explicit PicturesFolderGallery(std::filesystem::path folder);

    std::filesystem::path addPicture(SDL_Surface& picture, const std::string& name) override;

    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

} // namespace platform
