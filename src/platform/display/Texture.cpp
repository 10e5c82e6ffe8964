#include "platform/display/Texture.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/SubTexture.hpp"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, double scale)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw std::runtime_error("cannot load texture \"" + path + "\": file not found");
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        throw std::runtime_error("cannot load texture \"" + path + "\": not a readable image (" +
                                 std::string(IMG_GetError()) + ")");
    }
    return std::make_shared<ConcreteTexture>(surface, scale, path);
}

std::shared_ptr<Texture> Texture::fromColor(double width, double height, std::uint32_t argb, double scale)
{
    const int w = std::max(1, static_cast<int>(std::ceil(width * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(height * scale)));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        throw std::runtime_error("cannot make a texture of " + std::to_string(w) + " x " + std::to_string(h) +
                                 " pixels: " + std::string(SDL_GetError()));
    }
    const Uint32 pixel = SDL_MapRGBA(surface->format, (argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff,
                                     (argb >> 24) & 0xff);
    SDL_FillRect(surface, nullptr, pixel);
    return std::make_shared<ConcreteTexture>(surface, scale, "colour");
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, const Rectangle& region,
                                              std::optional<Rectangle> frame)
{
    return std::make_shared<SubTexture>(std::move(parent), region, frame);
}

double Texture::width() const
{
    return _frame ? _frame->width : regionWidth();
}

double Texture::height() const
{
    return _frame ? _frame->height : regionHeight();
}

} // namespace platform
