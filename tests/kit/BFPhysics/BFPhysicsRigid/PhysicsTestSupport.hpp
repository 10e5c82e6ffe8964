#pragma once

#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFContact.hpp"
#include "kit/BFPhysics/BFContactListener.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidWorld.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace physics_test {

// The game's step and gravity.
constexpr double STEP = 1.0 / 60.0;
constexpr double GRAVITY = 140.0;

// Contact rules given as a function; answers true when none is given.
class FunctionListener final : public kit::BFContactListener {
public:
    explicit FunctionListener(std::function<bool(kit::BFContact&)> rule = {}) : _rule(std::move(rule)) {}

    bool PreSolve(kit::BFContact& contact) override
    {
        ++calls;
        return _rule ? _rule(contact) : true;
    }

    int calls = 0;

private:
    std::function<bool(kit::BFContact&)> _rule;
};

// A static edge from x -3000 to 3000 map pixels at height y (map pixels).
inline std::shared_ptr<kit::BFBody> makeFloor(kit::BFWorld& world, double y, unsigned category = 3,
                                              unsigned mask = 3)
{
    return world.createBody({world.createEdgef(-3000, y, 3000, y, 1, 0, 0, category, mask)},
                            kit::BFBody::STATIC);
}

// A body like the hero's: four edges around a 30 x 80 pixel box, no sleep, fixed rotation.
inline std::shared_ptr<kit::BFBody> makeHero(kit::BFWorld& world, double x, double y)
{
    auto body = world.createBody(
        {
            world.createEdgef(-14, -40, 14, -40, 1, 0, 0.6, 1, 3),
            world.createEdgef(15, -39, 15, 39, 0, 0.1, 0, 2, 3),
            world.createEdgef(14, 40, -14, 40, 0, 0.1, 0, 7, 7),
            world.createEdgef(-15, 39, -15, -39, 0, 0.1, 0, 2, 3),
        },
        kit::BFBody::DYNAMIC, true, false, false);
    body->setPos(x, y);
    body->fixedRotation(true);
    return body;
}

// A drop: one edge under its origin that touches everything, damped, allowed to sleep.
inline std::shared_ptr<kit::BFBody> makeDrop(kit::BFWorld& world, double x, double y)
{
    auto body = world.createBody({world.createEdgef(-10, 20, 10, 20, 0, 0.1, 0.5, 65535, 65535)},
                                 kit::BFBody::DYNAMIC, true, false, true);
    body->setLinearDamping(0.7);
    body->setPos(x, y);
    return body;
}

inline void run(kit::BFWorld& world, int steps)
{
    for (int step = 0; step < steps; ++step) {
        world.step(STEP);
    }
}

} // namespace physics_test
