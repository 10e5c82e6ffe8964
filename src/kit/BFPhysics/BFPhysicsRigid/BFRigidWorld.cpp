/*
 * Runs the game's bodies on a Box2D world. Shapes come from the create calls, createBody ties a
 * BFRigidBody to a new engine body, and step advances, settles and draws them. _bodies owns the
 * wrappers while the engine world owns the b2Body objects, so createBody, destroy and disposeAll
 * change both records together. Teardown detaches the wrappers first, frees the engine side next,
 * and lets user data and last references die at the end. Calls that change the bodies or the
 * listener, and step itself, go through requireUnlocked.
 */
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidWorld.hpp"

#include "kit/BFPhysics/BFPhysicsRigid/BFRigidBody.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidContactListener.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidDebugDraw.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidEdgeShape.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidRectangleShape.hpp"
#include "platform/vector/Canvas.hpp"
#include "platform/vector/Sprite.hpp"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace kit {

namespace {

// Only narrows to the engine's float; nothing is divided by PIXEL_METER, so callers must already
// pass metres.
b2Vec2 metres(double x, double y)
{
    return b2Vec2(static_cast<float>(x), static_cast<float>(y));
}

// Whether segment p1-p2 crosses segment a-b (touching counts; parallel segments do not cross).
bool segmentsCross(const b2Vec2& p1, const b2Vec2& p2, const b2Vec2& a, const b2Vec2& b)
{
    // Solves p1 + t*r = a + u*s; the segments meet when t and u both lie in 0..1. For (0,0)-(4,0)
    // and (1,-1)-(1,1) the denominator is 8, t = 2/8 = 0.25 and u = 4/8 = 0.5, a crossing at
    // (1,0).
    const b2Vec2 r = p2 - p1;
    const b2Vec2 s = b - a;
    const float denominator = b2Cross(r, s);
    // Zero means parallel, collinear or a segment of no length; returning here also avoids
    // dividing by zero.
    if (denominator == 0.0f) {
        return false;
    }
    const float t = b2Cross(a - p1, s) / denominator;
    const float u = b2Cross(a - p1, r) / denominator;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

// Looks for the first fixture crossed by a segment. The engine's own ray cast is used for every
// shape but the dynamic form of a segment, whose polygon ray cast would test the slab or the
// whole line instead of the segment.
class SegmentCrossing final : public b2QueryCallback {
public:
    SegmentCrossing(const b2Vec2& from, const b2Vec2& to) : _from(from), _to(to) {}

    bool ReportFixture(b2Fixture* fixture) override
    {
        if (crosses(*fixture)) {
            found = true;
            // False ends the engine's query, as one hit settles the answer.
            return false;
        }
        return true;
    }

    bool found = false;

private:
    bool crosses(b2Fixture& fixture) const
    {
        const b2Shape& shape = *fixture.GetShape();
        b2Vec2 a;
        b2Vec2 b;
        // When this returns true, a and b are compared directly with _from and _to, so they have
        // to be in world metres too.
        if (BFRigidEdgeShape::segmentOf(fixture, a, b)) {
            return segmentsCross(_from, _to, a, b);
        }
        b2RayCastInput input;
        input.p1 = _from;
        input.p2 = _to;
        // A fraction of 1 stops the ray at p2; a larger one would count shapes beyond the
        // segment's end.
        input.maxFraction = 1.0f;
        b2RayCastOutput output;
        // A shape may have several children, and the engine casts against one child at a time.
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            if (fixture.RayCast(&output, input, child)) {
                return true;
            }
        }
        return false;
    }

    b2Vec2 _from;
    b2Vec2 _to;
};

// The box query: a fixture of an excluded body sets the answer false and the query goes on; any
// other fixture sets it true and ends the query.
class BoxOverlap final : public b2QueryCallback {
public:
    explicit BoxOverlap(const std::vector<const BFBody*>& excluded) : _excluded(excluded) {}

    bool ReportFixture(b2Fixture* fixture) override
    {
        const BFBody* owner = BFRigidBody::fromEngineBody(fixture->GetBody());
        if (std::find(_excluded.begin(), _excluded.end(), owner) != _excluded.end()) {
            found = false;
            return true;
        }
        found = true;
        return false;
    }

    bool found = false;

private:
    // Held by reference, so the caller's list must outlive the query; aabbQuery uses the object
    // only within its own call.
    const std::vector<const BFBody*>& _excluded;
};

} // namespace

BFRigidWorld::BFRigidWorld(double gravityX, double gravityY, double pixelMeter, bool debugDraw,
                           std::shared_ptr<platform::vector::Sprite> debugHost)
    : PIXEL_METER(pixelMeter)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(pixelMeter > 0.0)) {
        throw std::invalid_argument("BFRigidWorld: los píxeles por metro deben ser positivos, no " +
                                    std::to_string(pixelMeter));
    }
    if (debugDraw && !debugHost) {
        throw std::invalid_argument("BFRigidWorld: el dibujo de depuración necesita un contenedor");
    }
    _world = std::make_unique<b2World>(metres(gravityX, gravityY));
    _world->SetAllowSleeping(true);
    if (debugDraw) {
        auto canvas = std::make_shared<platform::vector::Canvas>("BFRigidWorld debug drawing");
        debugHost->addChild(canvas);
        _debugDraw = std::make_unique<BFRigidDebugDraw>(std::move(canvas), pixelMeter);
        _debugDraw->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
        // The engine stores a bare pointer; _debugDraw keeps the object alive for as long as the
        // world may use it.
        _world->SetDebugDraw(_debugDraw.get());
    }
}

BFRigidWorld::~BFRigidWorld()
{
    // The bodies the game still holds must not point into the engine world once it is gone.
    std::vector<std::any> released;
    // Whatever detach hands back is held until the end of the destructor, so its own destructors
    // run neither inside this loop nor before the engine world is gone.
    released.reserve(_bodies.size());
    for (auto& [address, body] : _bodies) {
        released.push_back(body->detach(BFRigidBody::Key()));
    }
    _world.reset();
    if (_debugDraw) {
        _debugDraw->canvas()->removeFromParent();
    }
}

std::shared_ptr<BFShape> BFRigidWorld::createRectangle(double halfWidth, double halfHeight, double centreX,
                                                       double centreY, double density, double friction,
                                                       double restitution, unsigned category, unsigned mask)
{
    return std::make_shared<BFRigidRectangleShape>(halfWidth, halfHeight, centreX, centreY, density, friction,
                                                   restitution, category, mask, PIXEL_METER);
}

std::shared_ptr<BFShape> BFRigidWorld::createEdgef(double x1, double y1, double x2, double y2, double density,
                                                   double friction, double restitution, unsigned category,
                                                   unsigned mask)
{
    return std::make_shared<BFRigidEdgeShape>(x1, y1, x2, y2, density, friction, restitution, category, mask,
                                              PIXEL_METER);
}

std::shared_ptr<BFShape> BFRigidWorld::createCircle(double, double, double, double, double, double)
{
    // Passing this null on to createBody makes it throw std::invalid_argument.
    return nullptr;
}

std::shared_ptr<BFBody> BFRigidWorld::createBody(const std::vector<std::shared_ptr<BFShape>>& shapes,
                                                 int type, bool active, bool, bool allowSleep)
{
    // Box2D does not create bodies while it is stepping, and the result of CreateBody is
    // dereferenced below without a check.
    requireUnlocked("createBody");
    // Checked first, so that a bad list leaves no half-made body behind.
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        // The cast gives null both for a null entry and for a shape of another kind, so one test
        // catches both and the message tells them apart. The index in it counts from 0.
        if (dynamic_cast<const BFRigidShape*>(shapes[index].get()) == nullptr) {
            throw std::invalid_argument("BFRigidWorld.createBody: la forma " + std::to_string(index) +
                                        (shapes[index] ? " no es de BFRigidWorld" : " es nula"));
        }
    }
    // Serials start at 0 and grow with each body made; removing a body does not give its number
    // back, so they keep the order of creation.
    auto body = std::make_shared<BFRigidBody>(BFRigidBody::Key(), type, active, allowSleep, PIXEL_METER,
                                              _bodiesMade++);
    body->attach(BFRigidBody::Key(), *_world->CreateBody(&body->bd));
    _bodies.emplace(body.get(), body);
    // Box2D puts each new fixture at the head of the body's list. Shapes A, B, C are attached as
    // C, B, A, so the engine's list then reads A, B, C.
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        body->addShape(*shape);
    }
    return body;
}

void BFRigidWorld::removeBody(const std::shared_ptr<BFBody>& body)
{
    auto* rigid = dynamic_cast<BFRigidBody*>(body.get());
    if (rigid == nullptr) {
        if (body) {
            throw std::invalid_argument("BFRigidWorld.removeBody: el cuerpo no es de BFRigidWorld");
        }
        return;
    }
    // Tested before the ownership check, because a destroyed body has left _bodies and would
    // otherwise be reported as another world's. It also comes before the lock check, so removing a
    // body twice does not throw even during a step.
    if (rigid->body() == nullptr) {
        return;
    }
    if (!_bodies.contains(rigid)) {
        throw std::invalid_argument("BFRigidWorld.removeBody: el cuerpo es de otro mundo");
    }
    requireUnlocked("removeBody");
    destroy(*rigid);
}

void BFRigidWorld::destroy(BFRigidBody& body)
{
    // Declared in this order so that the user data goes first and the body last, each only once
    // the world's own records are consistent again: their destructors may call back in here.
    std::shared_ptr<BFRigidBody> kept;
    std::any released;
    if (const auto entry = _bodies.find(&body); entry != _bodies.end()) {
        // Taking over the map's reference keeps body valid to the end of this method, even if the
        // map held the last one.
        kept = std::move(entry->second);
        _bodies.erase(entry);
    }
    // Read before detach, which parts the wrapper from its engine body.
    b2Body* engineBody = body.body();
    released = body.detach(BFRigidBody::Key());
    // Box2D may call the contact listener from in here to end touching contacts; kept and released
    // are both still alive then.
    _world->DestroyBody(engineBody);
}

bool BFRigidWorld::rayCastTest(double x1, double y1, double x2, double y2)
{
    const b2Vec2 from = metres(x1, y1);
    const b2Vec2 to = metres(x2, y2);
    b2AABB box;
    // The ends may come in any order, but the query needs a box with its lower corner first: (3,1)
    // to (0,5) gives (0,1)-(3,5). The box only picks candidates, and SegmentCrossing then tests
    // each one exactly.
    box.lowerBound = b2Min(from, to);
    box.upperBound = b2Max(from, to);
    SegmentCrossing crossing(from, to);
    _world->QueryAABB(&crossing, box);
    return crossing.found;
}

bool BFRigidWorld::aabbQuery(double lowerX, double lowerY, double upperX, double upperY,
                             const std::vector<const BFBody*>& excluded)
{
    b2AABB box;
    // Unlike in rayCastTest the corners are not sorted, so the caller must pass the lower one
    // first.
    box.lowerBound = metres(lowerX, lowerY);
    box.upperBound = metres(upperX, upperY);
    BoxOverlap overlap(excluded);
    _world->QueryAABB(&overlap, box);
    return overlap.found;
}

void BFRigidWorld::step(double dt)
{
    requireUnlocked("step");
    if (_contactListener) {
        // A step of no time only updates the contacts: it finds those that touch, so that the
        // listener can be asked about them in its order during the real step.
        _contactListener->beginFinding();
        _world->Step(0.0f, ITERATIONS, ITERATIONS);
        _contactListener->endFinding();
    }
    _world->Step(static_cast<float>(dt), ITERATIONS, ITERATIONS);
    if (_contactListener) {
        _contactListener->endStep();
    }
    // The map's order is unspecified, so settling one body must not depend on another being
    // settled already, nor may it add or remove bodies during the loop.
    for (auto& [address, body] : _bodies) {
        body->settle(BFRigidBody::Key());
    }
    if (_debugDraw) {
        // Without clearing, each step's drawing would pile up on the last.
        _debugDraw->canvas()->clear();
        _world->DebugDraw();
    }
    // The listener's error is rethrown last, when the bodies are settled and the picture is drawn.
    // Throwing it out of b2World::Step instead would skip the engine's unlocking and leave the
    // world locked.
    if (_contactListener) {
        if (const std::exception_ptr error = _contactListener->takeError()) {
            std::rethrow_exception(error);
        }
    }
}

std::shared_ptr<platform::vector::Canvas> BFRigidWorld::debugCanvas() const
{
    return _debugDraw ? _debugDraw->canvas() : nullptr;
}

void BFRigidWorld::setContactListener(std::shared_ptr<BFContactListener> listener)
{
    requireUnlocked("setContactListener");
    // The old listener lives until this method returns, by which time the engine points at the new
    // one or at null.
    std::unique_ptr<BFRigidContactListener> replaced = std::move(_contactListener);
    if (listener) {
        _contactListener = std::make_unique<BFRigidContactListener>(std::move(listener), *_world);
    }
    _world->SetContactListener(_contactListener.get());
}

void BFRigidWorld::disposeAll()
{
    requireUnlocked("disposeAll");
    std::vector<std::shared_ptr<BFRigidBody>> kept;
    std::vector<std::any> released;
    // Reserving first means the push_backs below need not allocate halfway through the teardown.
    kept.reserve(_bodies.size());
    released.reserve(_bodies.size());
    for (b2Body* engineBody = _world->GetBodyList(); engineBody != nullptr;) {
        // The next pointer has to be read first, since DestroyBody frees engineBody.
        b2Body* next = engineBody->GetNext();
        if (BFRigidBody* body = BFRigidBody::fromEngineBody(engineBody)) {
            released.push_back(body->detach(BFRigidBody::Key()));
        }
        _world->DestroyBody(engineBody);
        engineBody = next;
    }
    // The wrappers move to kept so that the map is empty before any of them can die. On return
    // released is destroyed before kept, the same order as in destroy.
    for (auto& [address, body] : _bodies) {
        kept.push_back(std::move(body));
    }
    _bodies.clear();
}

int BFRigidWorld::getBodyCount() const
{
    return _world->GetBodyCount();
}

void BFRigidWorld::requireUnlocked(const char* operation) const
{
    // The engine is locked while it steps, so this catches calls made from contact callbacks.
    if (_world->IsLocked()) {
        throw std::logic_error(std::string("BFRigidWorld.") + operation +
                               ": no se puede durante el paso del mundo");
    }
}

} // namespace kit
