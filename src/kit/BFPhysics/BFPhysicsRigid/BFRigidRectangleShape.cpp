/*
 * Converts a box from map pixels to metres and stores it as the polygon fd points to, which the
 * inherited fixtureFor gives to bodies of each type.
 */
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidRectangleShape.hpp"

#include <stdexcept>
#include <string>

namespace kit {

BFRigidRectangleShape::BFRigidRectangleShape(double halfWidth, double halfHeight, double centreX,
                                             double centreY, double density, double friction,
                                             double restitution, unsigned category, unsigned mask,
                                             double pixelMeter)
    : BFRigidShape(density, friction, restitution, category, mask)
{
    // At 30 pixels a metre a half size of 15 becomes 0.5 m; with Box2D's usual slop of 0.005 m,
    // anything up to 0.15 pixels is refused.
    const double hx = toMetres(halfWidth, pixelMeter);
    const double hy = toMetres(halfHeight, pixelMeter);
    // Below the engine's welding distance the box would collapse into a shape without area.
    if (!(hx > static_cast<double>(b2_linearSlop)) || !(hy > static_cast<double>(b2_linearSlop))) {
        // The negated comparisons bring a NaN half size here as well.
        throw std::invalid_argument("BFRigidRectangleShape: medias dimensiones demasiado pequeñas (" +
                                    std::to_string(halfWidth) + " x " + std::to_string(halfHeight) +
                                    " píxeles)");
    }
    const b2Vec2 centre(static_cast<float>(toMetres(centreX, pixelMeter)),
                        static_cast<float>(toMetres(centreY, pixelMeter)));
    // SetAsBox expects half sizes, so nothing is doubled.
    _box.SetAsBox(static_cast<float>(hx), static_cast<float>(hy), centre, 0.0f);
    fd.shape = &_box;
}

} // namespace kit
