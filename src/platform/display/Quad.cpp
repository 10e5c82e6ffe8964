/*
 * Draws a single-colour rectangle by passing its local rectangle to the renderer without a
 * texture.
 */
#include "platform/display/Quad.hpp"

#include "platform/display/Renderer.hpp"

namespace platform {

// The top byte of color is dropped, so it cannot carry an alpha.
Quad::Quad(double width, double height, std::uint32_t color)
    : _width(width), _height(height), _color(color & 0xffffff)
{
}

Rectangle Quad::boundsWith(const Matrix& toTarget) const
{
    return toTarget.transformBounds(localRect());
}

void Quad::render(Renderer& renderer, const RenderState& state)
{
    renderer.drawQuad(state.matrix, localRect(), nullptr, {}, _color, state.alpha, state.blendMode,
                      Smoothing::NONE);
}

} // namespace platform
