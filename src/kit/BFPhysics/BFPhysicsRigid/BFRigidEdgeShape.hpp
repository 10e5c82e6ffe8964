#pragma once

#include "kit/BFPhysics/BFPhysicsRigid/BFRigidShape.hpp"

#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace kit {

// A line segment, solid from both sides.
//
// Box2D 2.4 makes no contact between two edge shapes, while the game's bodies are all made of
// edges (the hero's four sides, the drops, the platforms). So the segment takes two forms: on a
// static or kinematic body it is the engine's two-sided edge; on a dynamic body it is a polygon
// that collides with edges, boxes and other such pieces. That fixture is attached with density 0,
// so a body made only of segments weighs what BFRigidBody gives a body without mass (1 kg).
//
// On a dynamic body the polygon is a slab: the segment and a copy of it moved SLAB_DEPTH pixels
// toward the body's origin (less when the origin is nearer; a segment through the origin stays a
// bare two-vertex polygon). A piece without depth is pushed out of a contact toward whichever
// side of the other edge is nearer, so once it has been moved past a static edge (setPos, which
// the engine does not sweep) or touched an edge's end, the engine pushed it on through the edge:
// the hero held by the screen's edge against a wall went into the wall and down through the
// floor. The slab's depth lies inside the body, where nothing else should be, and tells the
// engine which way is out. Ray casts still see only the segment.
class BFRigidEdgeShape final : public BFRigidShape {
public:
    // (x1, y1) to (x2, y2): map pixels relative to the body's origin, divided by pixelMeter.
    // The two ends must differ (std::invalid_argument).
    BFRigidEdgeShape(double x1, double y1, double x2, double y2, double density, double friction,
                     double restitution = 0.0, unsigned category = 2, unsigned mask = 2,
                     double pixelMeter = DEFAULT_PIXEL_METER);

    // The slab's depth toward the body's origin, map pixels. A piece is pushed back out while it
    // is less than half the depth past an edge: more than the screen's edge moves the hero into a
    // wall in a frame (the 2-pixel scroll and what the engine left of the last push). Kept
    // small because a one-way platform that falling feet have passed by less than half the depth
    // still holds them (by a third of a pixel without the slab).
    static constexpr double SLAB_DEPTH = 6.0;

    b2FixtureDef fixtureFor(b2BodyType type) const override;

    // The segment's ends in world metres when the fixture is the dynamic form of a segment.
    static bool segmentOf(b2Fixture& fixture, b2Vec2& from, b2Vec2& to);

private:
    b2EdgeShape _edge;
    // The segment's ends first, then the inner copy (or nothing more), counter-clockwise.
    b2PolygonShape _slab;
};

} // namespace kit
