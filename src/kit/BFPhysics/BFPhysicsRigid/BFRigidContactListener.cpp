#include "kit/BFPhysics/BFPhysicsRigid/BFRigidContactListener.hpp"

#include "kit/BFPhysics/BFContact.hpp"
#include "kit/BFPhysics/BFContactListener.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidBody.hpp"

#include <utility>

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace kit {

BFRigidContactListener::BFRigidContactListener(std::shared_ptr<BFContactListener> listener)
    : _listener(std::move(listener))
{
}

void BFRigidContactListener::PreSolve(b2Contact* contact, const b2Manifold*)
{
    if (_listener == nullptr || _error) {
        return;
    }
    BFRigidBody* bodyA = BFRigidBody::fromEngineBody(contact->GetFixtureA()->GetBody());
    BFRigidBody* bodyB = BFRigidBody::fromEngineBody(contact->GetFixtureB()->GetBody());
    if (bodyA == nullptr || bodyB == nullptr) {
        return;
    }
    // The engine fills no point when the manifold has none, so only read it when there is one.
    const bool hasPoint = contact->GetManifold()->pointCount > 0;
    b2WorldManifold manifold;
    double pointX = 0.0;
    double pointY = 0.0;
    if (hasPoint) {
        contact->GetWorldManifold(&manifold);
        pointX = static_cast<double>(manifold.points[0].x);
        pointY = static_cast<double>(manifold.points[0].y);
    }
    BFContact view(*bodyA, *bodyB, hasPoint, pointX, pointY);
    try {
        contact->SetEnabled(_listener->PreSolve(view));
    } catch (...) {
        _error = std::current_exception();
    }
}

std::exception_ptr BFRigidContactListener::takeError()
{
    return std::exchange(_error, nullptr);
}

} // namespace kit
