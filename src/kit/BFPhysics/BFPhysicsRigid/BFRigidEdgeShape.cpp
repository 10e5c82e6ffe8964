#include "kit/BFPhysics/BFPhysicsRigid/BFRigidEdgeShape.hpp"

#include <stdexcept>
#include <string>

namespace kit {

BFRigidEdgeShape::BFRigidEdgeShape(double x1, double y1, double x2, double y2, double density,
                                   double friction, double restitution, unsigned category, unsigned mask,
                                   double pixelMeter)
    : BFRigidShape(density, friction, restitution, category, mask)
{
    const b2Vec2 v1(static_cast<float>(toMetres(x1, pixelMeter)),
                    static_cast<float>(toMetres(y1, pixelMeter)));
    const b2Vec2 v2(static_cast<float>(toMetres(x2, pixelMeter)),
                    static_cast<float>(toMetres(y2, pixelMeter)));
    const b2Vec2 along = v2 - v1;
    if (!(along.Length() > b2_epsilon)) {
        throw std::invalid_argument("BFRigidEdgeShape: los dos extremos coinciden en (" + std::to_string(x1) +
                                    ", " + std::to_string(y1) + ")");
    }
    _edge.SetTwoSided(v1, v2);

    // The polygon form: both faces of the segment, normals pointing away from each other.
    b2Vec2 normal(along.y, -along.x);
    normal.Normalize();
    _segment.m_count = 2;
    _segment.m_vertices[0] = v1;
    _segment.m_vertices[1] = v2;
    _segment.m_normals[0] = normal;
    _segment.m_normals[1] = -normal;
    _segment.m_centroid = 0.5f * (v1 + v2);

    fd.shape = &_edge;
}

b2FixtureDef BFRigidEdgeShape::fixtureFor(b2BodyType type) const
{
    b2FixtureDef def = fd;
    if (type == b2_dynamicBody) {
        def.shape = &_segment;
        // The engine's mass of a polygon divides by its area, which is 0 here.
        def.density = 0.0f;
    }
    return def;
}

bool BFRigidEdgeShape::isSegmentPolygon(const b2Shape& shape)
{
    return shape.GetType() == b2Shape::e_polygon && static_cast<const b2PolygonShape&>(shape).m_count == 2;
}

} // namespace kit
