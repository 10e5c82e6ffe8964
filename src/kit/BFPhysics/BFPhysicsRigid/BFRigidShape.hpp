#pragma once

#include "kit/BFPhysics/BFShape.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

namespace kit {

// Base of the shapes over Box2D: a fixture definition that each attachment to a body copies.
// density, friction and restitution are fixed at construction; BFShape's accessors still fail.
class BFRigidShape : public BFShape {
public:
    // Map pixels per metre of a shape made without a world (the game's and the world's default).
    static constexpr double DEFAULT_PIXEL_METER = 30.0;

    // The engine's fixture definition: density, friction, restitution, filter (group 0) and the
    // shape, which this object owns. Read only: the shape pointer must stay this object's.
    b2FixtureDef fd;

    // Does nothing: the filter is fixed at construction.
    void setFilter();

    // The definition of the fixture to make on a body of the given engine type; fd unless the
    // shape needs another form there.
    virtual b2FixtureDef fixtureFor(b2BodyType type) const;

protected:
    // category, mask: collision filter bits, at most 16 bits each (std::invalid_argument).
    BFRigidShape(double density, double friction, double restitution, unsigned category, unsigned mask);

    // Map pixels to metres, refusing a scale that is not positive (std::invalid_argument).
    static double toMetres(double pixels, double pixelMeter);
};

} // namespace kit
