#include "platform/services/PicturesFolderGallery.hpp"

#include "platform/storage/RecordStore.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Enough for any player; past it something is wrong with the folder.
constexpr int kMaxNumber = 10000;

// Gives the file its name unless that name is taken. Returns false when it is taken.
bool renameNoReplace(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        throw std::system_error(errno, std::generic_category(), "cannot name the picture " + to);
    }
    // A file system without renameat2: a hard link also refuses a taken name.
    if (link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) {
            return false;
        }
        throw std::system_error(errno, std::generic_category(), "cannot name the picture " + to);
    }
    unlink(from.c_str());
    return true;
}

} // namespace

PicturesFolderGallery::PicturesFolderGallery(std::filesystem::path folder) : _folder(std::move(folder))
{
}

std::filesystem::path PicturesFolderGallery::addPicture(SDL_Surface& picture, const std::string& name)
{
    if (!RecordStore::isValidName(name)) {
        throw std::invalid_argument("gallery: picture name \"" + name + "\" refused");
    }
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) {
        throw std::runtime_error("gallery: cannot make the folder " + _folder.string() + ": " +
                                 error.message());
    }

    std::string temporary = (_folder / ("." + name + ".png.XXXXXX")).string();
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("gallery: cannot write in " + _folder.string() + ": " +
                                 std::strerror(errno));
    }
    // A picture is for other programs to show, unlike the private temporary file.
    fchmod(fd, 0644);
    close(fd);
    try {
        if (IMG_SavePNG(&picture, temporary.c_str()) != 0) {
            throw std::runtime_error("gallery: cannot write the picture " + temporary + ": " +
                                     IMG_GetError());
        }
        for (int number = 1; number <= kMaxNumber; ++number) {
            const std::string suffix = number == 1 ? "" : "-" + std::to_string(number);
            const std::filesystem::path target = _folder / (name + suffix + ".png");
            if (renameNoReplace(temporary, target.string())) {
                return target;
            }
        }
        throw std::runtime_error("gallery: every name for " + name + " in " + _folder.string() + " is taken");
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

} // namespace platform
