/*
 * Gives every operation of the base body a definition that throws AbstractMethodError. Because
 * these are ordinary virtual functions and not pure ones, a concrete body that leaves one out
 * still compiles, and the gap shows at the first call.
 */
#include "kit/BFPhysics/BFBody.hpp"

#include "kit/BFPhysics/AbstractMethodError.hpp"

namespace kit {

void BFBody::active(bool)
{
    throw AbstractMethodError();
}

bool BFBody::active() const
{
    throw AbstractMethodError();
}

void BFBody::addShape(const std::shared_ptr<BFShape>&)
{
    throw AbstractMethodError();
}

void BFBody::setPos(double, double)
{
    throw AbstractMethodError();
}

void BFBody::setLinearVel(double, double)
{
    throw AbstractMethodError();
}

// Getters throw as well, so a missing override cannot pass for a real reading such as 0.
double BFBody::getPosX() const
{
    throw AbstractMethodError();
}

double BFBody::getPosY() const
{
    throw AbstractMethodError();
}

void BFBody::fixedRotation(bool)
{
    throw AbstractMethodError();
}

bool BFBody::fixedRotation() const
{
    throw AbstractMethodError();
}

void BFBody::applyImpulse(double, double)
{
    throw AbstractMethodError();
}

double BFBody::getVelX() const
{
    throw AbstractMethodError();
}

double BFBody::getVelY() const
{
    throw AbstractMethodError();
}

void BFBody::setLinearDamping(double)
{
    throw AbstractMethodError();
}

double BFBody::getLinearDamping() const
{
    throw AbstractMethodError();
}

void BFBody::setUserData(std::any)
{
    throw AbstractMethodError();
}

// Throwing also means no reference to a nonexistent value has to be returned.
const std::any& BFBody::getUserData() const
{
    throw AbstractMethodError();
}

void BFBody::setAwake(bool)
{
    throw AbstractMethodError();
}

bool BFBody::isAwake() const
{
    throw AbstractMethodError();
}

} // namespace kit
