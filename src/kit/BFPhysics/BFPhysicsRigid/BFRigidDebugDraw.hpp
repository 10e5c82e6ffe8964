#pragma once

#include "platform/display/Point.hpp"

#include <memory>

#include <box2d/b2_draw.h>

namespace platform::vector {
class Canvas;
}

namespace kit {

// Draws the engine's shapes and joints into a canvas of the vector layer, at scale canvas units a
// metre: outlines FILL_ALPHA filled in the engine's colours, lines LINE_THICKNESS units wide.
class BFRigidDebugDraw final : public b2Draw {
public:
    static constexpr double FILL_ALPHA = 0.3;
    static constexpr double LINE_THICKNESS = 1.0;
    // Length of a drawn transform's axes, in metres.
    static constexpr double AXIS_LENGTH = 0.4;

    // canvas: not null (std::invalid_argument); scale: canvas units a metre.
    BFRigidDebugDraw(std::shared_ptr<platform::vector::Canvas> canvas, double scale);

    const std::shared_ptr<platform::vector::Canvas>& canvas() const { return _canvas; }

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    // size: in canvas units.
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

private:
    platform::Point toCanvas(const b2Vec2& metres) const;
    void polygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color, bool solid);

    std::shared_ptr<platform::vector::Canvas> _canvas;
    double _scale;
};

} // namespace kit
