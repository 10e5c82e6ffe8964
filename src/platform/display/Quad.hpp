#pragma once

#include "platform/display/DisplayObject.hpp"

#include <cstdint>

namespace platform {

// A rectangle of one colour, from (0, 0) to its size in local points.
class Quad : public DisplayObject {
public:
    // width, height: points; color: 0xRRGGBB.
    Quad(double width, double height, std::uint32_t color = 0xffffff);

    // The colour 0xRRGGBB; on an image it tints the texture (white shows it unchanged).
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { _color = color & 0xffffff; }

    Rectangle boundsWith(const Matrix& toTarget) const override;
    void render(Renderer& renderer, const RenderState& state) override;

protected:
    // The quad's own rectangle in local points, before any transform.
    Rectangle localRect() const { return {0.0, 0.0, _width, _height}; }
    void setSize(double width, double height)
    {
        _width = width;
        _height = height;
    }

private:
    double _width;
    double _height;
    std::uint32_t _color;
};

} // namespace platform
