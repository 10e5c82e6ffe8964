/*
 * Checks that operations a body or shape leaves unimplemented throw kit::AbstractMethodError with
 * its fixed message. The tests pair each call with a name in a list, and a shared helper runs the
 * list and judges each outcome. One test uses a body without overrides, the other two shapes made
 * by a rigid world.
 */
#include "kit/BFPhysics/AbstractMethodError.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidWorld.hpp"
#include "kit/BFPhysics/BFShape.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A body that overrides nothing, as the game would see the base class itself.
class BareBody final : public kit::BFBody {};

// The name appears only in failure messages; a trailing "=" marks the setter of a getter and
// setter that share a name. The calls capture locals by reference, so a list must not outlive the
// test's objects.
struct Operation {
    std::string name;
    std::function<void()> call;
};

void expectAbstract(const std::vector<Operation>& operations)
{
    for (const auto& operation : operations) {
        try {
            // Reaching the next line means nothing was thrown. That failure is non-fatal, so the
            // loop goes on and one run reports all the operations that did not throw. An exception
            // of another type is not caught here and ends the test.
            operation.call();
            ADD_FAILURE() << operation.name << " did not fail";
        } catch (const kit::AbstractMethodError& error) {
            EXPECT_STREQ(error.what(), "ESTO ES UN MÉTODO ABSTRACTO") << operation.name;
        }
    }
}

TEST(AbstractPhysics, EveryBodyOperationFailsUntilOverridden)
{
    BareBody body;
    // Getters are called through a const reference, so one that lost its const would no longer
    // compile.
    const kit::BFBody& reader = body;
    expectAbstract({
        {"active=", [&] { body.active(true); }},
        {"active", [&] { (void)reader.active(); }},
        {"addShape", [&] { body.addShape(nullptr); }},
        {"setPos", [&] { body.setPos(1.0, 2.0); }},
        {"setLinearVel", [&] { body.setLinearVel(1.0, 2.0); }},
        {"getPosX", [&] { (void)reader.getPosX(); }},
        {"getPosY", [&] { (void)reader.getPosY(); }},
        {"fixedRotation=", [&] { body.fixedRotation(true); }},
        {"fixedRotation", [&] { (void)reader.fixedRotation(); }},
        {"applyImpulse", [&] { body.applyImpulse(1.0, 2.0); }},
        {"getVelX", [&] { (void)reader.getVelX(); }},
        {"getVelY", [&] { (void)reader.getVelY(); }},
        {"setLinearDamping", [&] { body.setLinearDamping(0.5); }},
        {"getLinearDamping", [&] { (void)reader.getLinearDamping(); }},
        {"setUserData", [&] { body.setUserData(1); }},
        {"getUserData", [&] { (void)reader.getUserData(); }},
        {"setAwake", [&] { body.setAwake(false); }},
        {"isAwake", [&] { (void)reader.isAwake(); }},
    });
}

// The rigid shapes keep their values fixed: the shape accessors fail on them too.
TEST(AbstractPhysics, ShapeAccessorsFailOnRigidShapes)
{
    kit::BFRigidWorld world(0.0, 140.0);
    // Both create calls must return the same pointer type, or the braced list has no type to
    // deduce.
    for (const auto& shape : {world.createEdgef(0, 0, 10, 0), world.createRectangle(5, 5, 0, 0, 1, 0)}) {
        const kit::BFShape& reader = *shape;
        expectAbstract({
            {"density=", [&] { shape->density(2.0); }},
            {"friction=", [&] { shape->friction(2.0); }},
            {"restitution=", [&] { shape->restitution(2.0); }},
            {"density", [&] { (void)reader.density(); }},
            {"friction", [&] { (void)reader.friction(); }},
            {"restitution", [&] { (void)reader.restitution(); }},
        });
    }
}

} // namespace
