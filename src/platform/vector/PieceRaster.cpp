/*
 * Caches one drawing as a texture plus a mask of its opaque pixels. draw() compares its arguments
 * with those of the last drawing, rasterises again when they differ, and then queues the texture.
 * drawnAt() answers hit tests from the mask, so it can only speak for what draw() last produced.
 */
#include "platform/vector/PieceRaster.hpp"

#include "platform/display/Renderer.hpp"
#include "platform/vector/Rasterisable.hpp"
#include "platform/vector/SvgPiece.hpp"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace platform::vector {

void PieceRaster::reset()
{
    _texture.reset();
    _opaque.clear();
    _valid = false;
}

std::optional<bool> PieceRaster::drawnAt(Point pixel, const Matrix& toPixels) const
{
    if (!_valid || !(_matrix == toPixels) || !_pixels.contains(pixel.x, pixel.y)) {
        return std::nullopt;
    }
    const auto x = static_cast<std::size_t>(pixel.x - _pixels.x);
    const auto y = static_cast<std::size_t>(pixel.y - _pixels.y);
    // With _pixels at (10, 20) and 5 wide, the point (12.7, 21.2) gives x 2 and y 1, so flag 1 * 5
    // + 2 = 7.
    return _opaque[y * static_cast<std::size_t>(_pixels.width) + x];
}

void PieceRaster::draw(Renderer& renderer, const Rasterisable& piece, std::uint64_t version,
                       const Matrix& toPixels, const Rectangle& screen, double alpha)
{
    // An empty result has no texture, so the renderer is checked only when there are pixels; a
    // piece wholly off the screen is thus not rasterised again on each call.
    const bool fresh = _valid && _piece == &piece && _version == version && _matrix == toPixels &&
                       _screen == screen && (_pixels.isEmpty() || _texture.belongsTo(renderer));
    if (!fresh) {
        _texture.reset();
        _pixels = {};
        _opaque.clear();
        const RasterImage image = piece.rasterise(toPixels, screen);
        ++_rasterisations;
        if (image.width > 0 && image.height > 0) {
            SDL_Texture* texture =
                renderer.createTexture(image.width, image.height, image.pixels.data(), image.width * 4);
            if (texture == nullptr) {
                throw std::runtime_error(piece.source() + ": cannot make a texture of " +
                                         std::to_string(image.width) + " x " + std::to_string(image.height) +
                                         " pixels: " + SDL_GetError());
            }
            _texture = GpuTexture(renderer, texture);
            _pixels = {static_cast<double>(image.x), static_cast<double>(image.y),
                       static_cast<double>(image.width), static_cast<double>(image.height)};
            _opaque.resize(image.pixels.size());
            for (std::size_t i = 0; i < image.pixels.size(); ++i) {
                _opaque[i] = (image.pixels[i] >> 24) >= SvgPiece::HIT_ALPHA;
            }
        }
        _piece = &piece;
        _version = version;
        _matrix = toPixels;
        _screen = screen;
        _valid = true;
    }
    // Returns only after the cache is up to date, so drawnAt() can also answer for a fully faded
    // piece.
    if (_pixels.isEmpty() || alpha <= 0.0) {
        return;
    }
    // The quad is already in window pixels, so toPixels must not be applied a second time.
    renderer.drawQuad(Matrix{}, _pixels, _texture.get(), {0.0, 0.0, 1.0, 1.0}, 0xffffff, alpha,
                      BlendMode::NORMAL, Smoothing::NONE);
}

} // namespace platform::vector
