/*
 * Translates Box2D's debug-draw callbacks into calls on a vector canvas. Vertices, centres, radii
 * and axis lengths arrive in metres and are multiplied by _scale, while line widths and point
 * sizes are already canvas units. Colours are split into a packed RGB value and a separate alpha.
 */
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidDebugDraw.hpp"

#include "platform/vector/Canvas.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kit {

namespace {

using platform::Point;
using platform::vector::Canvas;

// Packs the colour as 0xRRGGBB. Clamping keeps a component above 1 from spilling into its
// neighbour, and adding 0.5 rounds to nearest: (1, 0.5, 0) gives 0xFF8000.
std::uint32_t rgbOf(const b2Color& color)
{
    const auto channel = [](float value) {
        return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
}

Canvas::Stroke strokeOf(const b2Color& color)
{
    return {rgbOf(color), BFRigidDebugDraw::LINE_THICKNESS, static_cast<double>(color.a)};
}

// The colour's own alpha is ignored here, unlike in strokeOf, so filled shapes stay see-through
// even when the engine's colour is opaque.
Canvas::Fill fillOf(const b2Color& color)
{
    return {rgbOf(color), BFRigidDebugDraw::FILL_ALPHA};
}

} // namespace

BFRigidDebugDraw::BFRigidDebugDraw(std::shared_ptr<Canvas> canvas, double scale)
    : _canvas(std::move(canvas)), _scale(scale)
{
    // Tests the member because the parameter has been moved from and is empty by now.
    if (!_canvas) {
        throw std::invalid_argument("BFRigidDebugDraw: no canvas to draw into");
    }
}

Point BFRigidDebugDraw::toCanvas(const b2Vec2& metres) const
{
    return {static_cast<double>(metres.x) * _scale, static_cast<double>(metres.y) * _scale};
}

// Copies the vertices into a new list that the canvas can take over, so nothing refers to the
// engine's array after the callback returns.
void BFRigidDebugDraw::polygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color, bool solid)
{
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(vertexCount));
    for (int32 i = 0; i < vertexCount; ++i) {
        points.push_back(toCanvas(vertices[i]));
    }
    if (solid) {
        _canvas->drawPolygon(std::move(points), strokeOf(color), fillOf(color));
    } else {
        _canvas->drawPolygon(std::move(points), strokeOf(color));
    }
}

void BFRigidDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    polygon(vertices, vertexCount, color, false);
}

void BFRigidDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    polygon(vertices, vertexCount, color, true);
}

void BFRigidDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color)
{
    _canvas->drawCircle(toCanvas(center), static_cast<double>(radius) * _scale, strokeOf(color));
}

void BFRigidDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                       const b2Color& color)
{
    _canvas->drawCircle(toCanvas(center), static_cast<double>(radius) * _scale, strokeOf(color),
                        fillOf(color));
    // The radius along the axis shows how the body has turned.
    _canvas->drawLine(toCanvas(center), toCanvas(center + radius * axis), strokeOf(color));
}

void BFRigidDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color)
{
    _canvas->drawLine(toCanvas(p1), toCanvas(p2), strokeOf(color));
}

// The x axis is red and the y axis green. At 30 canvas units a metre each is 12 units long.
void BFRigidDebugDraw::DrawTransform(const b2Transform& xf)
{
    const auto length = static_cast<float>(AXIS_LENGTH);
    DrawSegment(xf.p, xf.p + length * xf.q.GetXAxis(), b2Color(1.0f, 0.0f, 0.0f));
    DrawSegment(xf.p, xf.p + length * xf.q.GetYAxis(), b2Color(0.0f, 1.0f, 0.0f));
}

// The size is a diameter and is not scaled, so size 5 gives a radius of 2.5 at any zoom. The
// stroke has no width and no alpha, leaving just the fill, which uses the colour's alpha.
void BFRigidDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color)
{
    _canvas->drawCircle(toCanvas(p), static_cast<double>(size) / 2.0, {rgbOf(color), 0.0, 0.0},
                        Canvas::Fill{rgbOf(color), static_cast<double>(color.a)});
}

} // namespace kit
