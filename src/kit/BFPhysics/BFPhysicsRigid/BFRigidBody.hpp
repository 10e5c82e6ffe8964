#pragma once

#include "kit/BFPhysics/BFBody.hpp"

#include <box2d/b2_body.h>

namespace kit {

class BFRigidWorld;

// A body over Box2D, made and destroyed by BFRigidWorld (createBody, removeBody, disposeAll).
// Once its engine body is destroyed every operation fails with std::logic_error and its user
// data is released.
//
// Put to sleep from inside the contact rules (during a step), a body sleeps from the end of that
// step: the engine's continuous collision would otherwise wake it again within the same step,
// and a bouncing drop would never come to rest.
//
// A dynamic body whose fixtures give it no mass (edges only, or zero density) weighs 1 kg with
// no rotational inertia, also after its rotation is fixed or freed: Box2D 2.4 would leave it
// without mass, and such a body neither falls nor takes impulses. A fixture with area and
// density gives it its real mass.
class BFRigidBody final : public BFBody {
public:
    // Only the world can make one: it alone makes bodies and binds engine bodies to them.
    class Key {
        friend class BFRigidWorld;
        Key() = default;
    };

    // type: BFBody::STATIC, DYNAMIC or KINEMATIC; any other value leaves Box2D's default, a
    // static body. pixelMeter: the world's map pixels per metre, for setPos.
    BFRigidBody(Key, int type, bool active, bool allowSleep, double pixelMeter, unsigned long serial);

    // The engine's body definition the world made the engine body from.
    b2BodyDef bd;

    // The engine body; null once it has been destroyed. The contact rules may compare it with
    // the engine bodies of a contact.
    b2Body* body() const { return _body; }

    // The BFRigidBody that owns an engine body made by a BFRigidWorld; null for any other.
    static BFRigidBody* fromEngineBody(b2Body* body);

    // World only: binds the engine body made from bd.
    void attach(Key, b2Body& body);
    // World only: forgets the engine body (about to be destroyed) and hands back the user data,
    // for the caller to release once its bookkeeping is done.
    std::any detach(Key);
    // World only, after each step: puts the body back to sleep if the contact rules asked for it
    // during the step.
    void settle(Key);

    void active(bool value) override;
    bool active() const override;
    void addShape(const std::shared_ptr<BFShape>& shape) override;
    void setPos(double x, double y) override;
    void setLinearVel(double vx, double vy) override;
    double getPosX() const override;
    double getPosY() const override;
    void fixedRotation(bool value) override;
    bool fixedRotation() const override;
    void applyImpulse(double ix, double iy) override;
    double getVelX() const override;
    double getVelY() const override;
    void setLinearDamping(double damping) override;
    double getLinearDamping() const override;
    void setUserData(std::any value) override;
    const std::any& getUserData() const override;
    void setAwake(bool value) override;
    bool isAwake() const override;

    // Kilograms (1 for a dynamic body without mass of its own, 0 for static and kinematic ones).
    double getMass() const;

    // The body's place among the bodies its world has made, from 0: the order in which its
    // contacts are handed to the contact listener.
    unsigned long serial() const { return _serial; }

private:
    b2Body& engine() const;
    void ensureMass();

    b2Body* _body = nullptr;
    bool _sleepRequested = false;
    std::any _userData;
    double _pixelMeter;
    unsigned long _serial;
};

} // namespace kit
