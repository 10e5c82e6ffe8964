#pragma once

#include "kit/BFPhysics/BFPhysicsRigid/BFRigidShape.hpp"
#include "kit/BFPhysics/BFWorld.hpp"

#include <memory>
#include <unordered_map>

class b2World;

namespace platform::vector {
class Canvas;
class Sprite;
} // namespace platform::vector

namespace kit {

class BFRigidBody;
class BFRigidDebugDraw;
class BFRigidContactListener;

// The physics world over Box2D 2.4: metres, seconds and kilograms, y downward; shapes and setPos
// in map pixels at PIXEL_METER pixels a metre.
//
// The world keeps every body it made alive until removeBody or disposeAll destroys its engine
// body (or the world goes), as the engine keeps its own bodies; the game may hold the bodies as
// long as it likes, but may use them only until then. Not copyable.
//
// With debug drawing, every step ends by drawing the world's shapes and joints into a canvas of
// the vector layer that the world adds to a host container, one canvas unit a map pixel.
class BFRigidWorld final : public BFWorld {
public:
    // Velocity and position iterations of every step.
    static constexpr int ITERATIONS = 10;

    // gravityX, gravityY: metres per second squared; pixelMeter: map pixels per metre (must be
    // positive, std::invalid_argument); debugDraw: add a debug canvas on top of debugHost (which
    // must then be given, std::invalid_argument), taken out of it again when the world goes.
    // Bodies may sleep.
    BFRigidWorld(double gravityX, double gravityY, double pixelMeter = BFRigidShape::DEFAULT_PIXEL_METER,
                 bool debugDraw = false, std::shared_ptr<platform::vector::Sprite> debugHost = nullptr);
    ~BFRigidWorld() override;

    BFRigidWorld(const BFRigidWorld&) = delete;
    BFRigidWorld& operator=(const BFRigidWorld&) = delete;

    // Map pixels per metre of this world's shapes and bodies.
    const double PIXEL_METER;

    std::shared_ptr<BFShape> createRectangle(double halfWidth, double halfHeight, double centreX,
                                             double centreY, double density, double friction,
                                             double restitution = 0.0, unsigned category = 2,
                                             unsigned mask = 2) override;
    std::shared_ptr<BFShape> createEdgef(double x1, double y1, double x2, double y2, double density = 1.0,
                                         double friction = 0.0, double restitution = 0.0,
                                         unsigned category = 2, unsigned mask = 2) override;
    std::shared_ptr<BFShape> createCircle(double radius, double centreX, double centreY, double density,
                                          double friction, double restitution) override;
    // The shapes are attached from the last in the list to the first.
    std::shared_ptr<BFBody> createBody(const std::vector<std::shared_ptr<BFShape>>& shapes, int type,
                                       bool active = true, bool unusedFlag = false,
                                       bool allowSleep = true) override;
    void removeBody(const std::shared_ptr<BFBody>& body) override;
    bool rayCastTest(double x1, double y1, double x2, double y2) override;
    bool aabbQuery(double lowerX, double lowerY, double upperX, double upperY,
                   const std::vector<const BFBody*>& excluded = {}) override;
    // One engine step of dt seconds with ITERATIONS velocity and position iterations. Not from
    // inside a step (std::logic_error). With a contact listener, an engine step of no time comes
    // first: it moves nothing and only finds the touching contacts, which the listener is then
    // asked about in the bodies' order (BFRigidContactListener).
    void step(double dt) override;
    void setContactListener(std::shared_ptr<BFContactListener> listener) override;
    void disposeAll() override;

    // Engine bodies in the world (static ones included).
    int getBodyCount() const;
    // The canvas the world draws itself into after every step; null without debug drawing.
    std::shared_ptr<platform::vector::Canvas> debugCanvas() const;

private:
    void requireUnlocked(const char* operation) const;
    void destroy(BFRigidBody& body);

    // Declared before the engine world, which points at them, so that they outlive it.
    std::unique_ptr<BFRigidContactListener> _contactListener;
    std::unique_ptr<BFRigidDebugDraw> _debugDraw;
    std::unique_ptr<b2World> _world;
    std::unordered_map<const BFRigidBody*, std::shared_ptr<BFRigidBody>> _bodies;
    // Bodies made so far: the next body's serial.
    unsigned long _bodiesMade = 0;
};

} // namespace kit
