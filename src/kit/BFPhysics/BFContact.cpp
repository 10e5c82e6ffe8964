/*
 * Stores the bodies' addresses without owning them, and drops the given coordinates when there is
 * no contact point.
 */
#include "kit/BFPhysics/BFContact.hpp"

namespace kit {

BFContact::BFContact(BFBody& bodyA, BFBody& bodyB, bool hasWorldPoint, double worldPointX, double worldPointY)
    : _bodyA(&bodyA), _bodyB(&bodyB), _hasWorldPoint(hasWorldPoint),
      _worldPointX(hasWorldPoint ? worldPointX : 0.0), _worldPointY(hasWorldPoint ? worldPointY : 0.0)
{
}

} // namespace kit
