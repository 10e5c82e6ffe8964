/*
 * Puts the game's contact rules between the engine's pre-solve event and its solver, asking them
 * in the order the bodies were made. The calls must run beginFinding, the step of no time,
 * endFinding, the real step, endStep; the phase they set decides whether PreSolve collects a
 * contact, replays a stored answer or asks at once. An exception from the rules waits in _error
 * until takeError fetches it.
 */
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidContactListener.hpp"

#include "kit/BFPhysics/BFContact.hpp"
#include "kit/BFPhysics/BFContactListener.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidBody.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace kit {

namespace {

// The made-order of a contact's two bodies: the earlier one's serial, then the later one's.
std::pair<unsigned long, unsigned long> bodiesOrder(b2Contact& contact)
{
    const BFRigidBody* a = BFRigidBody::fromEngineBody(contact.GetFixtureA()->GetBody());
    const BFRigidBody* b = BFRigidBody::fromEngineBody(contact.GetFixtureB()->GetBody());
    const unsigned long first = a != nullptr ? a->serial() : 0;
    const unsigned long second = b != nullptr ? b->serial() : 0;
    // Bodies 7 and 3 give (3, 7), which sorts before (3, 9) and (4, 5), whichever fixture the
    // engine calls A.
    return {std::min(first, second), std::max(first, second)};
}

} // namespace

BFRigidContactListener::BFRigidContactListener(std::shared_ptr<BFContactListener> listener, b2World& world)
    : _listener(std::move(listener)), _world(world)
{
}

void BFRigidContactListener::PreSolve(b2Contact* contact, const b2Manifold*)
{
    switch (_phase) {
    case Phase::FINDING:
        _found.push_back(contact);
        return;
    case Phase::FOUND:
        // The first event of the real step asks about all the found contacts; the flag is set
        // first so this happens once per step.
        if (!_asked) {
            _asked = true;
            askInOrder();
        }
        if (const auto answer = _answers.find(contact); answer != _answers.end()) {
            // The engine enables a contact again each time it updates it, just before this event,
            // so an answer obtained earlier must be applied now. Erasing it sends a second event
            // for the same contact on to ask.
            contact->SetEnabled(answer->second);
            _answers.erase(answer);
            return;
        }
        break;
    case Phase::ASKING:
        break;
    }
    ask(*contact);
}

void BFRigidContactListener::beginFinding()
{
    _phase = Phase::FINDING;
    _found.clear();
    _answers.clear();
    _asked = false;
}

void BFRigidContactListener::endFinding()
{
    _phase = Phase::FOUND;
}

// Contacts may be freed between steps, so no pointer to one is kept, and unused answers go with
// them.
void BFRigidContactListener::endStep()
{
    _phase = Phase::ASKING;
    _found.clear();
    _answers.clear();
}

void BFRigidContactListener::askInOrder()
{
    // Only contacts the engine still holds: nothing should have gone since they were found, but
    // a contact that has would be freed memory.
    std::unordered_set<const b2Contact*> live;
    for (b2Contact* contact = _world.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        live.insert(contact);
    }
    // Must precede the sort: this compares addresses only, while bodiesOrder reads through the
    // pointers.
    std::erase_if(_found, [&live](const b2Contact* contact) { return !live.contains(contact); });
    // Stable, so several contacts between the same two bodies keep the order in which they were
    // found.
    std::stable_sort(_found.begin(), _found.end(),
                     [](b2Contact* x, b2Contact* y) { return bodiesOrder(*x) < bodiesOrder(*y); });
    for (b2Contact* contact : _found) {
        // ask may return without deciding, and the contact then counts as enabled.
        contact->SetEnabled(true);
        ask(*contact);
        _answers.emplace(contact, contact->IsEnabled());
    }
}

void BFRigidContactListener::ask(b2Contact& contact)
{
    if (_listener == nullptr || _error) {
        return;
    }
    BFRigidBody* bodyA = BFRigidBody::fromEngineBody(contact.GetFixtureA()->GetBody());
    BFRigidBody* bodyB = BFRigidBody::fromEngineBody(contact.GetFixtureB()->GetBody());
    if (bodyA == nullptr || bodyB == nullptr) {
        return;
    }
    // The engine fills no point when the manifold has none, so only read it when there is one.
    const bool hasPoint = contact.GetManifold()->pointCount > 0;
    b2WorldManifold manifold;
    double pointX = 0.0;
    double pointY = 0.0;
    if (hasPoint) {
        contact.GetWorldManifold(&manifold);
        pointX = static_cast<double>(manifold.points[0].x);
        pointY = static_cast<double>(manifold.points[0].y);
    }
    BFContact view(*bodyA, *bodyB, hasPoint, pointX, pointY);
    try {
        // If the rules throw, SetEnabled is not reached and the contact keeps the state it had.
        contact.SetEnabled(_listener->PreSolve(view));
    } catch (...) {
        _error = std::current_exception();
    }
}

std::exception_ptr BFRigidContactListener::takeError()
{
    return std::exchange(_error, nullptr);
}

} // namespace kit
