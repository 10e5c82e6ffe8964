/*
 * Makes textures from image files, plain colours and regions of other textures. For a PNG the
 * bytes and the size are read at once, so the texture knows its dimensions from the start, while
 * the decoding is handed to a Deferred; other formats are decoded before fromFile returns.
 * Failures to read or decode are thrown as runtime_error with the path in the message.
 */
#include "platform/display/Texture.hpp"

#include "platform/core/Deferred.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/PngPicture.hpp"
#include "platform/display/SubTexture.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

namespace {

std::vector<unsigned char> readBytes(const std::string& path)
{
    // With an error code, a path that cannot be examined counts as not found instead of raising a
    // filesystem exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw std::runtime_error("cannot load texture \"" + path + "\": file not found");
    }
    // Opened at the end so that tellg gives the length. An empty file yields an empty vector, not
    // an error.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("cannot load texture \"" + path + "\": cannot read the file");
    }
    return bytes;
}

// Any format SDL_image reads, decoded here and now.
SDL_Surface* decodeHere(const std::vector<unsigned char>& bytes, const std::string& path)
{
    // The last argument makes SDL_image close the stream, on failure too. The stream only points
    // into bytes, which must outlive this call.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (surface == nullptr) {
        throw std::runtime_error("cannot load texture \"" + path + "\": not a readable image (" +
                                 std::string(IMG_GetError()) + ")");
    }
    return surface;
}

} // namespace

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, double scale)
{
    std::vector<unsigned char> bytes = readBytes(path);
    if (!PngPicture::isPng(bytes)) {
        return std::make_shared<ConcreteTexture>(decodeHere(bytes, path), scale, path);
    }
    // The size has to be read before the bytes are moved into the decode closure below.
    const PngPicture::Size size = PngPicture::readSize(bytes, path);
    using Pixels = ConcreteTexture::Pixels;
    auto decode = [bytes = std::move(bytes), path] { return Pixels(PngPicture::decode(bytes, path)); };
    // Keeps only the path, not the compressed bytes, so a reload reads the file again and throws
    // if it has gone.
    ConcreteTexture::Reload reload = [path] { return Pixels(PngPicture::decode(readBytes(path), path)); };
    return std::make_shared<ConcreteTexture>(Deferred<Pixels>::start(std::move(decode)), size.width,
                                             size.height, std::move(reload), scale, path);
}

std::shared_ptr<Texture> Texture::fromColor(double width, double height, std::uint32_t argb, double scale)
{
    // Rounded up so that no part is lost: 10.2 points at scale 2 make 21 pixels. A size of zero
    // still gives one pixel.
    const int w = std::max(1, static_cast<int>(std::ceil(width * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(height * scale)));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw std::runtime_error("cannot make a texture of " + std::to_string(w) + " x " + std::to_string(h) +
                                 " pixels: " + std::string(SDL_GetError()));
    }
    // Alpha is the top byte of argb but the last argument here: 0x80FF0000 becomes red 255 with
    // alpha 128. SDL_FillRect stores it without blending.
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
    // A frame replaces the region's size: a region 20 wide with a frame 32 wide reports 32.
    return _frame ? _frame->width : regionWidth();
}

double Texture::height() const
{
    return _frame ? _frame->height : regionHeight();
}

} // namespace platform
