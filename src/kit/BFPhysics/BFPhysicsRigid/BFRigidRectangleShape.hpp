#pragma once

#include "kit/BFPhysics/BFPhysicsRigid/BFRigidShape.hpp"

#include <box2d/b2_polygon_shape.h>

namespace kit {

// An unrotated box.
class BFRigidRectangleShape final : public BFRigidShape {
public:
    // Half sizes and centre in map pixels relative to the body's origin, divided by pixelMeter.
    // The half sizes must be positive (std::invalid_argument).
    BFRigidRectangleShape(double halfWidth, double halfHeight, double centreX, double centreY, double density,
                          double friction, double restitution = 0.0, unsigned category = 2, unsigned mask = 2,
                          double pixelMeter = DEFAULT_PIXEL_METER);

private:
    b2PolygonShape _box;
};

} // namespace kit
