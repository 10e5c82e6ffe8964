/*
 * Saves small SDL surfaces through the gallery into a temporary folder and inspects the resulting
 * files. The first test follows how a taken name gets a number and checks that the existing file
 * keeps its content. The second covers names that are refused with invalid_argument and a folder
 * that cannot exist, which gives a runtime_error naming the path.
 */
#include "platform/services/PicturesFolderGallery.hpp"

#include "platform/storage/TestFolder.hpp"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

// Lets unique_ptr free a surface through SDL, which allocated it; plain delete would be wrong
// here.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface makePicture(int width, int height)
{
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 200, 40, 90, 255));
    return picture;
}

TEST(PicturesFolderGallery, NumbersPicturesAndNeverOverwritesOne)
{
    TestFolder home;
    const auto pictures = home / "Imágenes";
    std::filesystem::create_directories(pictures);
    {
        std::ofstream(pictures / "plantilla2.png") << "a picture of the player's own";
    }
    platform::PicturesFolderGallery gallery(pictures);
    // The "tovi" folder does not exist yet, so the first save through this gallery has to make it.
    platform::PicturesFolderGallery nested(pictures / "tovi");

    const auto small = makePicture(8, 4);
    const auto first = gallery.addPicture(*small, "plantilla2");
    const auto second = gallery.addPicture(*small, "plantilla2");
    // "plantilla2.png" is taken, so numbering starts at 2; the second save finds "-2" taken as
    // well and moves on to "-3".
    EXPECT_EQ(first, pictures / "plantilla2-2.png");
    EXPECT_EQ(second, pictures / "plantilla2-3.png");
    EXPECT_EQ(nested.addPicture(*small, "plantilla1"), pictures / "tovi" / "plantilla1.png");

    std::ifstream kept(pictures / "plantilla2.png");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "a picture of the player's own");
    const Surface loaded(IMG_Load(second.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 8);
    EXPECT_EQ(loaded->h, 4);
    // No temporary file is left behind.
    int files = 0;
    // The iterator does not descend, so the picture inside "tovi" is not counted.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(pictures)) {
        ++files;
    }
    // plantilla2.png, -2.png, -3.png and the folder "tovi".
    EXPECT_EQ(files, 4);
}

TEST(PicturesFolderGallery, RefusesBadNamesAndNamesAFolderItCannotUse)
{
    TestFolder home;
    platform::PicturesFolderGallery gallery(home.path());
    const auto picture = makePicture(2, 2);
    for (const std::string name : {"../outside", "a/b", "", ".hidden"}) {
        EXPECT_THROW(gallery.addPicture(*picture, name), std::invalid_argument) << name;
    }
    std::ofstream(home / "file") << "not a folder";
    platform::PicturesFolderGallery blocked(home / "file" / "Pictures");
    // The message is examined too, hence the try block instead of EXPECT_THROW. ADD_FAILURE does
    // not throw, so the handler below cannot swallow it.
    try {
        blocked.addPicture(*picture, "plantilla1");
        ADD_FAILURE() << "saved under a file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((home / "file").string()), std::string::npos)
            << error.what();
    }
}

} // namespace
