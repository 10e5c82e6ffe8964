/*
 * Fills the fixture settings common to the shapes and checks their ranges; the derived constructor
 * must still set fd.shape before the definition is used.
 */
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidShape.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace kit {

namespace {

// Refuses what a cast would cut: 65535 passes, while 65536 would turn into 0 and match no filter
// bits.
std::uint16_t filterBits(unsigned value, const char* name)
{
    if (value > std::numeric_limits<std::uint16_t>::max()) {
        throw std::invalid_argument(std::string("BFRigidShape: ") + name + " " + std::to_string(value) +
                                    " no cabe en 16 bits");
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

BFRigidShape::BFRigidShape(double density, double friction, double restitution, unsigned category,
                           unsigned mask)
{
    fd.density = static_cast<float>(density);
    fd.friction = static_cast<float>(friction);
    fd.restitution = static_cast<float>(restitution);
    fd.filter.categoryBits = filterBits(category, "category");
    fd.filter.maskBits = filterBits(mask, "mask");
    // With group 0 the engine decides by category and mask alone.
    fd.filter.groupIndex = 0;
}

void BFRigidShape::setFilter()
{
}

b2FixtureDef BFRigidShape::fixtureFor(b2BodyType) const
{
    return fd;
}

double BFRigidShape::toMetres(double pixels, double pixelMeter)
{
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(pixelMeter > 0.0)) {
        throw std::invalid_argument("BFRigidShape: los píxeles por metro deben ser positivos, no " +
                                    std::to_string(pixelMeter));
    }
    return pixels / pixelMeter;
}

} // namespace kit
