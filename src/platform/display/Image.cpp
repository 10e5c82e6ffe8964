/*
 * Draws a texture over a quad. render maps the texture's region to a rectangle in the image's own
 * coordinates and to a share of the root texture, then passes both to the renderer.
 */
#include "platform/display/Image.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"

#include <stdexcept>

namespace platform {

// The base is built before the body can reject a null texture, so the sizes need their own null
// tests. It also reads the pointer before it is moved into _texture.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0.0, texture ? texture->height() : 0.0), _texture(std::move(texture))
{
    if (!_texture) {
        throw std::invalid_argument("an image needs a texture");
    }
}

void Image::setTexture(std::shared_ptr<Texture> texture)
{
    if (!texture) {
        throw std::invalid_argument("an image needs a texture");
    }
    _texture = std::move(texture);
}

void Image::readjustSize()
{
    setSize(_texture->width(), _texture->height());
}

std::string Image::smoothingName() const
{
    return platform::smoothingName(_smoothing);
}

void Image::setSmoothing(std::string_view name)
{
    _smoothing = smoothingFromName(name);
}

void Image::render(Renderer& renderer, const RenderState& state)
{
    ConcreteTexture& root = _texture->root();
    SDL_Texture* gpu = root.gpuTexture(renderer);
    // The size tests also protect the divisions below from zero.
    if (gpu == nullptr || _texture->width() <= 0.0 || _texture->height() <= 0.0) {
        return;
    }
    // The quad covers the frame; the region's pixels sit at their offset inside it, stretched
    // with the quad when the image was resized.
    const Rectangle quad = localRect();
    // For a texture 100 wide shown at 200, fx is 2: a region 80 wide is drawn 160 wide, and a
    // frame x of -10 puts it at 20.
    const double fx = quad.width / _texture->width();
    const double fy = quad.height / _texture->height();
    Rectangle local{0.0, 0.0, _texture->regionWidth() * fx, _texture->regionHeight() * fy};
    if (const auto& frame = _texture->frame()) {
        local.x = -frame->x * fx;
        local.y = -frame->y * fy;
    }
    const Rectangle region = _texture->rootRegion();
    const double rw = root.regionWidth();
    const double rh = root.regionHeight();
    // Texture coordinates are shares of the root: a region 64 wide in a root of 256 takes 0.25.
    const Rectangle uv{region.x / rw, region.y / rh, region.width / rw, region.height / rh};
    renderer.drawQuad(state.matrix, local, gpu, uv, color(), state.alpha, state.blendMode, _smoothing);
}

} // namespace platform
