/*
 * Gives the density, friction and restitution accessors bodies that throw, so a shape without its
 * own override fails loudly instead of returning an invented value.
 */
#include "kit/BFPhysics/BFShape.hpp"

#include "kit/BFPhysics/AbstractMethodError.hpp"

namespace kit {

void BFShape::density(double)
{
    throw AbstractMethodError();
}

void BFShape::friction(double)
{
    throw AbstractMethodError();
}

void BFShape::restitution(double)
{
    throw AbstractMethodError();
}

double BFShape::density() const
{
    throw AbstractMethodError();
}

double BFShape::friction() const
{
    throw AbstractMethodError();
}

double BFShape::restitution() const
{
    throw AbstractMethodError();
}

} // namespace kit
