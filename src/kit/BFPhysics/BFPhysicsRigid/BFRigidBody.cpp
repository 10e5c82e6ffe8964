/*
 * Keeps one Box2D body behind the game's body interface. The constructor fills bd, attach binds
 * the engine body made from it, and the pointer stored in its user data leads from an engine body
 * back to its owner. Operations reach the engine through engine(), which throws once detach has
 * cleared the pointer. Whatever here can leave a dynamic body without mass ends in ensureMass.
 * Positions and velocities are read back in engine units; only setPos converts from map pixels.
 */
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidBody.hpp"

#include "kit/BFPhysics/BFPhysicsRigid/BFRigidShape.hpp"

#include <stdexcept>
#include <utility>

#include <box2d/b2_world.h>

namespace kit {

BFRigidBody::BFRigidBody(Key, int type, bool active, bool allowSleep, double pixelMeter, unsigned long serial)
    : _pixelMeter(pixelMeter), _serial(serial)
{
    switch (type) {
    case STATIC:
        bd.type = b2_staticBody;
        break;
    case DYNAMIC:
        bd.type = b2_dynamicBody;
        break;
    case KINEMATIC:
        bd.type = b2_kinematicBody;
        break;
    default:
        break;
    }
    bd.allowSleep = allowSleep;
    bd.enabled = active;
    // The engine body keeps this address, so the object must not move while that body exists.
    bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
}

BFRigidBody* BFRigidBody::fromEngineBody(b2Body* body)
{
    if (body == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<BFRigidBody*>(body->GetUserData().pointer);
}

void BFRigidBody::attach(Key, b2Body& body)
{
    _body = &body;
    ensureMass();
}

// The user data is moved out rather than destroyed here, so its destructor runs when the caller
// chooses. Clearing the sleep request as well leaves nothing for a later settle to do.
std::any BFRigidBody::detach(Key)
{
    _body = nullptr;
    _sleepRequested = false;
    return std::exchange(_userData, std::any());
}

void BFRigidBody::settle(Key)
{
    // Tests the pointer itself instead of calling engine(), so a body already detached is passed
    // over without an exception.
    if (_sleepRequested && _body != nullptr) {
        _body->SetAwake(false);
    }
    _sleepRequested = false;
}

b2Body& BFRigidBody::engine() const
{
    if (_body == nullptr) {
        throw std::logic_error("BFRigidBody: el cuerpo ya no está en el mundo");
    }
    return *_body;
}

// A dynamic body with only zero-density fixtures reports mass 0 and gets 1 kg here; one that
// weighs 2 kg is left alone. Inertia 0 keeps the inverse inertia at 0, so torques do not turn it.
void BFRigidBody::ensureMass()
{
    b2Body& body = engine();
    if (body.GetType() == b2_dynamicBody && !(body.GetMass() > 0.0f)) {
        b2MassData mass;
        mass.mass = 1.0f;
        mass.center.SetZero();
        mass.I = 0.0f;
        body.SetMassData(&mass);
    }
}

void BFRigidBody::active(bool value)
{
    engine().SetEnabled(value);
}

bool BFRigidBody::active() const
{
    return engine().IsEnabled();
}

void BFRigidBody::addShape(const std::shared_ptr<BFShape>& shape)
{
    // Taken first, so a destroyed body is reported before any problem with the shape.
    b2Body& body = engine();
    const auto* rigid = dynamic_cast<const BFRigidShape*>(shape.get());
    if (rigid == nullptr) {
        throw std::invalid_argument(shape ? "BFRigidBody.addShape: la forma no es de BFRigidWorld"
                                          : "BFRigidBody.addShape: la forma es nula");
    }
    // Box2D makes no fixture while the world is locked, so the call fails here, before the engine
    // is reached.
    if (body.GetWorld()->IsLocked()) {
        throw std::logic_error("BFRigidBody.addShape: no se puede durante el paso del mundo");
    }
    const b2FixtureDef def = rigid->fixtureFor(body.GetType());
    // The engine clones the shape, so the fixture does not depend on the caller keeping its own. A
    // fixture with density also makes the engine recompute the mass, replacing the forced 1 kg.
    body.CreateFixture(&def);
    ensureMass();
}

void BFRigidBody::setPos(double x, double y)
{
    b2Body& body = engine();
    // At 30 pixels a metre, (60, 15) becomes (2, 0.5) metres. SetTransform sets position and angle
    // together, so the current angle is passed back in.
    const b2Vec2 position(static_cast<float>(x / _pixelMeter), static_cast<float>(y / _pixelMeter));
    body.SetTransform(position, body.GetAngle());
}

void BFRigidBody::setLinearVel(double vx, double vy)
{
    engine().SetLinearVelocity(b2Vec2(static_cast<float>(vx), static_cast<float>(vy)));
}

double BFRigidBody::getPosX() const
{
    return static_cast<double>(engine().GetPosition().x);
}

double BFRigidBody::getPosY() const
{
    return static_cast<double>(engine().GetPosition().y);
}

void BFRigidBody::fixedRotation(bool value)
{
    // Box2D recomputes the mass here, which would take away a forced one.
    engine().SetFixedRotation(value);
    ensureMass();
}

bool BFRigidBody::fixedRotation() const
{
    return engine().IsFixedRotation();
}

void BFRigidBody::applyImpulse(double ix, double iy)
{
    engine().ApplyLinearImpulse(b2Vec2(static_cast<float>(ix), static_cast<float>(iy)), b2Vec2(0.0f, 0.0f),
                                true);
}

double BFRigidBody::getVelX() const
{
    return static_cast<double>(engine().GetLinearVelocity().x);
}

double BFRigidBody::getVelY() const
{
    return static_cast<double>(engine().GetLinearVelocity().y);
}

void BFRigidBody::setLinearDamping(double damping)
{
    engine().SetLinearDamping(static_cast<float>(damping));
}

double BFRigidBody::getLinearDamping() const
{
    return static_cast<double>(engine().GetLinearDamping());
}

void BFRigidBody::setUserData(std::any value)
{
    // Called only for its check: on a destroyed body it throws before the stored value changes.
    engine();
    // The old value is released after the new one is in place, in case its destructor looks here.
    std::any old = std::exchange(_userData, std::move(value));
}

const std::any& BFRigidBody::getUserData() const
{
    engine();
    return _userData;
}

void BFRigidBody::setAwake(bool value)
{
    b2Body& body = engine();
    body.SetAwake(value);
    // Only a sleep asked for during a step is remembered for settle; waking the body, or any call
    // outside a step, cancels an earlier request.
    _sleepRequested = !value && body.GetWorld()->IsLocked();
}

bool BFRigidBody::isAwake() const
{
    return engine().IsAwake();
}

double BFRigidBody::getMass() const
{
    return static_cast<double>(engine().GetMass());
}

} // namespace kit
