#pragma once

#include <any>
#include <memory>

namespace kit {

class BFShape;

// An engine-neutral physics body. Positions are metres (y downward) except where a member says
// map pixels; velocities metres per second. Every operation fails with AbstractMethodError
// until a concrete body overrides it.
class BFBody {
public:
    // Body types, the `type` argument of BFWorld::createBody.
    static constexpr int STATIC = 1;
    static constexpr int DYNAMIC = 2;
    static constexpr int KINEMATIC = 3;

    virtual ~BFBody() = default;

    BFBody(const BFBody&) = delete;
    BFBody& operator=(const BFBody&) = delete;

    // Whether the body takes part in the simulation at all.
    virtual void active(bool value);
    virtual bool active() const;

    // Attaches a fixture made from the shape, at the shape's coordinates relative to the body's
    // origin. A null shape (what createCircle gives) is refused with std::invalid_argument.
    virtual void addShape(const std::shared_ptr<BFShape>& shape);

    // Moves the body's origin to (x, y) map pixels, keeping its angle and velocity.
    virtual void setPos(double x, double y);

    // Metres per second.
    virtual void setLinearVel(double vx, double vy);

    // The origin's position in metres.
    virtual double getPosX() const;
    virtual double getPosY() const;

    // Whether the body never turns.
    virtual void fixedRotation(bool value);
    virtual bool fixedRotation() const;

    // A linear impulse (engine units: kg m/s) at the world point (0, 0). A body whose fixtures
    // have no area weighs 1 kg, so an impulse of N changes its velocity by N m/s.
    virtual void applyImpulse(double ix, double iy);

    // Metres per second.
    virtual double getVelX() const;
    virtual double getVelY() const;

    virtual void setLinearDamping(double damping);
    virtual double getLinearDamping() const;

    // Any value, read back by the contact rules through BFContact. It lives as long as the
    // engine body: removing the body releases it. Prefer weak references to game objects here.
    virtual void setUserData(std::any value);
    virtual const std::any& getUserData() const;

    // Whether the body is awake; a body put to sleep stops moving until something wakes it. Put to
    // sleep from inside the contact rules, it sleeps from the end of that step.
    virtual void setAwake(bool value);
    virtual bool isAwake() const;

protected:
    BFBody() = default;
};

} // namespace kit
