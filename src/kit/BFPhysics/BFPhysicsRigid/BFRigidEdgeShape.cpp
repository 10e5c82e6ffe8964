/*
 * Prepares a segment as an engine edge and as a thin polygon, both at construction. fixtureFor
 * then chooses by body type, and segmentOf recovers the segment from a polygon fixture. That
 * recovery relies on the mark in the fixture's user data and on the segment's ends staying at
 * vertices 0 and 1.
 */
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidEdgeShape.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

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
    // Measured after conversion to float, so ends that differ only beyond float precision are
    // refused too, as is a NaN.
    if (!(along.Length() > b2_epsilon)) {
        throw std::invalid_argument("BFRigidEdgeShape: los dos extremos coinciden en (" + std::to_string(x1) +
                                    ", " + std::to_string(y1) + ")");
    }
    _edge.SetTwoSided(v1, v2);
    fd.shape = &_edge;

    // The side of the segment that faces the body's origin, and how deep the slab can go there.
    b2Vec2 inward(along.y, -along.x);
    inward.Normalize();
    // Signed distance from the segment's line to the origin. For (-1, 1) to (1, 1) the normal is
    // (0, -1) and reach is 1; at 30 pixels a metre depth becomes 0.2.
    float reach = b2Dot(inward, -v1);
    if (reach < 0.0f) {
        inward = -inward;
        reach = -reach;
    }
    const float depth = std::min(static_cast<float>(toMetres(SLAB_DEPTH, pixelMeter)), reach);
    b2Vec2 a = v1;
    b2Vec2 b = v2;
    // Polygon vertices must run counter-clockwise for the normals below to point outward. In the
    // same example the ends are swapped, giving (1, 1), (-1, 1), (-1, 0.8), (1, 0.8).
    if (b2Cross(b - a, inward) < 0.0f) {
        std::swap(a, b);
    }
    if (depth > b2_linearSlop) {
        _slab.m_count = 4;
        _slab.m_vertices[0] = a;
        _slab.m_vertices[1] = b;
        _slab.m_vertices[2] = b + depth * inward;
        _slab.m_vertices[3] = a + depth * inward;
    } else {
        _slab.m_count = 2;
        _slab.m_vertices[0] = a;
        _slab.m_vertices[1] = b;
    }
    // The fields are filled by hand because b2PolygonShape::Set needs three vertices and may
    // reorder them. With two vertices the loop yields two opposite normals.
    b2Vec2 centre(0.0f, 0.0f);
    for (int32 i = 0; i < _slab.m_count; ++i) {
        const b2Vec2 side = _slab.m_vertices[(i + 1) % _slab.m_count] - _slab.m_vertices[i];
        _slab.m_normals[i] = b2Vec2(side.y, -side.x);
        _slab.m_normals[i].Normalize();
        centre += _slab.m_vertices[i];
    }
    _slab.m_centroid = (1.0f / static_cast<float>(_slab.m_count)) * centre;
}

namespace {
// Marks the fixtures made from the dynamic form, so that queries can find the segment again.
const char SEGMENT_MARK = 0;
} // namespace

b2FixtureDef BFRigidEdgeShape::fixtureFor(b2BodyType type) const
{
    b2FixtureDef def = fd;
    if (type == b2_dynamicBody) {
        def.shape = &_slab;
        // The engine's mass of a polygon divides by its area; the body's weight comes from
        // BFRigidBody instead.
        def.density = 0.0f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&SEGMENT_MARK);
    }
    return def;
}

bool BFRigidEdgeShape::segmentOf(b2Fixture& fixture, b2Vec2& from, b2Vec2& to)
{
    if (fixture.GetUserData().pointer != reinterpret_cast<uintptr_t>(&SEGMENT_MARK)) {
        return false;
    }
    // The cast holds because only fixtureFor sets the mark, and always together with the slab.
    const auto& slab = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    const b2Transform& transform = fixture.GetBody()->GetTransform();
    from = b2Mul(transform, slab.m_vertices[0]);
    to = b2Mul(transform, slab.m_vertices[1]);
    return true;
}

} // namespace kit
