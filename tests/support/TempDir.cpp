/*
 * Makes a uniquely named folder under the system's temporary directory, writes test files into it
 * and deletes it when the object goes.
 */
#include "TempDir.hpp"

#include <atomic>
#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

namespace platform::test {

TempDir::TempDir()
{
    // The process id separates test programs running at once, and the counter separates folders
    // within one.
    static std::atomic<int> counter{0};
    _path = std::filesystem::temp_directory_path() /
            ("tovi-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A former process with the same id may have left a folder behind.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(_path, ec);
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const
{
    const std::string p = file(name);
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

std::string TempDir::writePng(std::string_view name, int width, int height, std::uint32_t argb) const
{
    const std::string p = file(name);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    const int result = IMG_SavePNG(s, p.c_str());
    // Freed before the check, so the throw doesn't leak it.
    SDL_FreeSurface(s);
    if (result != 0) {
        throw std::runtime_error("cannot write \"" + p + "\": " + IMG_GetError());
    }
    return p;
}

} // namespace platform::test
