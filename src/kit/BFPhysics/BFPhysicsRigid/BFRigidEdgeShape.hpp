#pragma once

#include "kit/BFPhysics/BFPhysicsRigid/BFRigidShape.hpp"

#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace kit {

// A line segment, solid from both sides.
//
// Box2D 2.4 makes no contact between two edge shapes, while the game's bodies are all made of
// edges (the hero's four sides, the drops, the platforms). So the segment takes two forms: on a
// static or kinematic body it is the engine's two-sided edge; on a dynamic body it is a
// two-vertex polygon, which collides with edges, boxes and other such segments. That fixture has
// no area and is attached with density 0, so a body made only of segments weighs what
// BFRigidBody gives a body without mass (1 kg).
class BFRigidEdgeShape final : public BFRigidShape {
public:
    // (x1, y1) to (x2, y2): map pixels relative to the body's origin, divided by pixelMeter.
    // The two ends must differ (std::invalid_argument).
    BFRigidEdgeShape(double x1, double y1, double x2, double y2, double density, double friction,
                     double restitution = 0.0, unsigned category = 2, unsigned mask = 2,
                     double pixelMeter = DEFAULT_PIXEL_METER);

    b2FixtureDef fixtureFor(b2BodyType type) const override;

    // Whether the engine shape is the two-vertex polygon form of a segment.
    static bool isSegmentPolygon(const b2Shape& shape);

private:
    b2EdgeShape _edge;
    b2PolygonShape _segment;
};

} // namespace kit
