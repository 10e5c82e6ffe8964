#include "kit/BFPhysics/BFPhysicsRigid/BFRigidWorld.hpp"

#include "PhysicsTestSupport.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidBody.hpp"

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include <box2d/b2_common.h>
#include <gtest/gtest.h>

namespace {

using kit::BFBody;
using kit::BFContact;
using kit::BFRigidWorld;
using physics_test::FunctionListener;
using physics_test::GRAVITY;
using physics_test::makeDrop;
using physics_test::makeFloor;
using physics_test::makeHero;
using physics_test::run;
using physics_test::STEP;

// Half the hero's height, in metres: his bottom edge lies 40 pixels below his origin.
constexpr double HERO_HALF_HEIGHT = 40.0 / 30.0;
// Two edges at rest sit their two skins apart, less the engine's allowed overlap.
constexpr double REST_GAP = 2.0 * static_cast<double>(b2_polygonRadius) - static_cast<double>(b2_linearSlop);

TEST(BFRigidWorld, SetPosTakesMapPixels)
{
    struct Case {
        double pixelMeter;
        double x;
        double y;
    };
    for (const Case& c : {Case{30.0, 10.0, 2.0}, Case{60.0, 5.0, 1.0}}) {
        BFRigidWorld world(0.0, GRAVITY, c.pixelMeter);
        const auto body = world.createBody({}, BFBody::DYNAMIC);
        body->setPos(300, 60);
        EXPECT_DOUBLE_EQ(body->getPosX(), c.x) << c.pixelMeter << " px/m";
        EXPECT_DOUBLE_EQ(body->getPosY(), c.y) << c.pixelMeter << " px/m";
    }
    EXPECT_THROW(BFRigidWorld(0.0, GRAVITY, 0.0), std::invalid_argument);
}

// Box2D 2.4 leaves a body of edges without mass, and such a body would neither fall nor move.
TEST(BFRigidWorld, BodyOfEdgesWeighsOneKilogram)
{
    BFRigidWorld world(0.0, GRAVITY);
    const auto hero = makeHero(world, 0, 0);
    const auto& rigid = dynamic_cast<const kit::BFRigidBody&>(*hero);
    EXPECT_DOUBLE_EQ(rigid.getMass(), 1.0);

    hero->applyImpulse(5, -3);
    EXPECT_DOUBLE_EQ(hero->getVelX(), 5.0);
    EXPECT_DOUBLE_EQ(hero->getVelY(), -3.0);

    hero->setLinearVel(0, 0);
    world.step(STEP);
    EXPECT_NEAR(hero->getVelY(), GRAVITY * STEP, 1e-4);

    hero->fixedRotation(false);
    hero->addShape(world.createEdgef(0, 0, 5, 5, 3));
    EXPECT_DOUBLE_EQ(rigid.getMass(), 1.0);
}

// The hero's edges land on a floor edge and rest there, his bottom edge a skin's width above it.
TEST(BFRigidWorld, HeroOfEdgesLandsOnFloorEdge)
{
    BFRigidWorld world(0.0, GRAVITY);
    makeFloor(world, 300);
    const auto hero = makeHero(world, 100, 100);
    run(world, 120);
    EXPECT_NEAR(hero->getPosY(), 300.0 / 30.0 - HERO_HALF_HEIGHT - REST_GAP, 0.005);
    EXPECT_NEAR(hero->getVelY(), 0.0, 1e-3);
    EXPECT_NEAR(hero->getPosX(), 100.0 / 30.0, 1e-3);
}

// Edges are solid from both sides: an edge under a body stops it falling down on the edge, and
// one over it, with gravity turned upward, stops it rising against the edge.
TEST(BFRigidWorld, EdgesAreSolidFromBothSides)
{
    struct Case {
        double gravity;
        double startY;
        double restY;
    };
    const double edge = 300.0 / 30.0;
    for (const Case& c : {Case{GRAVITY, 200, edge - REST_GAP}, Case{-GRAVITY, 400, edge + REST_GAP}}) {
        BFRigidWorld world(0.0, c.gravity);
        makeFloor(world, 300);
        const auto body =
            world.createBody({world.createEdgef(-10, 0, 10, 0, 0, 0, 0, 3, 3)}, BFBody::DYNAMIC);
        body->setPos(0, c.startY);
        run(world, 120);
        EXPECT_NEAR(body->getPosY(), c.restY, 0.005) << "gravity " << c.gravity;
        EXPECT_NEAR(body->getVelY(), 0.0, 1e-3) << "gravity " << c.gravity;
    }
}

// A body of edges put a little past a static edge (setPos, which the engine does not sweep, as
// the screen's edge moves the hero) is pushed back out, not on through the edge: into a floor
// from above, into a wall from its left.
TEST(BFRigidWorld, ABodyOfEdgesPutALittlePastAnEdgeIsPushedBackOut)
{
    struct Case {
        const char* what;
        double dx;
        double dy;
    };
    for (const Case& c : {Case{"into the floor", 0.0, 3.0}, Case{"into the wall", 3.0, 0.0}}) {
        BFRigidWorld world(0.0, GRAVITY);
        makeFloor(world, 300);
        world.createBody({world.createEdgef(200, 200, 200, 300, 1, 0, 0, 3, 3)}, BFBody::STATIC);
        const auto hero = makeHero(world, 200 - 15 - 1, 300 - 40 - 1);
        run(world, 30);
        hero->setPos(hero->getPosX() * 30.0 + 1.0 + c.dx, hero->getPosY() * 30.0 + c.dy);
        run(world, 30);
        // Back on the near side of both edges: his side left of the wall, his feet on the floor.
        EXPECT_LT(hero->getPosX() * 30.0 + 15.0, 200.0) << c.what;
        EXPECT_LT(hero->getPosY() * 30.0 + 40.0, 300.0) << c.what;
    }
}

// The contacts of a step reach the listener by their bodies' order of making, whatever order
// the engine finds them in: here the earlier-made floor is touched last, and still comes first in
// every step.
TEST(BFRigidWorld, ContactsReachTheListenerByTheOrderTheirBodiesWereMade)
{
    BFRigidWorld world(0.0, GRAVITY);
    const auto first =
        world.createBody({world.createEdgef(-100, 300, 0, 300, 1, 0, 0, 3, 3)}, BFBody::STATIC);
    const auto second =
        world.createBody({world.createEdgef(0, 300, 100, 300, 1, 0, 0, 3, 3)}, BFBody::STATIC);
    second->setPos(0, 3000);
    const auto plank = world.createBody({world.createEdgef(-50, 10, 50, 10, 0, 0, 0, 3, 3)}, BFBody::DYNAMIC,
                                        true, false, false);
    plank->setPos(0, 280);
    plank->fixedRotation(true);
    std::vector<const BFBody*> order;
    world.setContactListener(std::make_shared<FunctionListener>([&](BFContact& contact) {
        order.push_back(contact.getBodyA() == plank.get() ? contact.getBodyB() : contact.getBodyA());
        return true;
    }));
    run(world, 30);
    second->setPos(0, 0);
    run(world, 2);
    order.clear();
    for (int step = 0; step < 5; ++step) {
        world.step(STEP);
        ASSERT_EQ(order, (std::vector<const BFBody*>{first.get(), second.get()})) << "step " << step;
        order.clear();
    }
}

// Category 1, mask 3 against a floor edge of each filter: the pair touches only when each
// one's category meets the other's mask.
TEST(BFRigidWorld, FilterBitsDecideWhichFixturesTouch)
{
    struct Case {
        unsigned category;
        unsigned mask;
        bool touches;
    };
    for (const Case& c : {Case{2, 3, true}, Case{3, 3, true}, Case{2, 1, true}, Case{2, 2, false},
                          Case{4, 4, false}, Case{4, 65535, false}}) {
        BFRigidWorld world(0.0, GRAVITY);
        auto listener = std::make_shared<FunctionListener>();
        world.setContactListener(listener);
        makeFloor(world, 300, c.category, c.mask);
        const auto body = world.createBody({world.createEdgef(-10, 10, 10, 10, 0, 0, 0, 1, 3)},
                                           BFBody::DYNAMIC, true, false, false);
        body->setPos(0, 200);
        run(world, 60);
        const bool restsOnFloor = body->getPosY() < 300.0 / 30.0;
        EXPECT_EQ(restsOnFloor, c.touches) << "floor " << c.category << "/" << c.mask;
        EXPECT_EQ(listener->calls > 0, c.touches) << "floor " << c.category << "/" << c.mask;
    }
    BFRigidWorld world(0.0, GRAVITY);
    EXPECT_THROW(world.createEdgef(0, 0, 1, 0, 1, 0, 0, 65536, 1), std::invalid_argument);
}

TEST(BFRigidWorld, PreSolveFalseLetsBodiesPassForThatStepOnly)
{
    BFRigidWorld world(0.0, GRAVITY);
    bool passThisStep = false;
    auto listener = std::make_shared<FunctionListener>([&](BFContact&) { return !passThisStep; });
    world.setContactListener(listener);
    makeFloor(world, 300);
    const auto crate =
        world.createBody({world.createRectangle(10, 10, 0, 0, 1, 0.5)}, BFBody::DYNAMIC, true, false, false);
    crate->setPos(0, 250);
    run(world, 120);
    const double restY = crate->getPosY();
    ASSERT_NEAR(crate->getVelY(), 0.0, 0.01);

    passThisStep = true;
    const int callsBefore = listener->calls;
    world.step(STEP);
    EXPECT_GT(listener->calls, callsBefore);
    EXPECT_NEAR(crate->getVelY(), GRAVITY * STEP, 1e-3) << "the contact must not act in the disabled step";
    EXPECT_GT(crate->getPosY(), restY + 0.5 * GRAVITY * STEP * STEP);

    passThisStep = false;
    const int callsDisabled = listener->calls;
    world.step(STEP);
    EXPECT_GT(listener->calls, callsDisabled) << "the next step must ask again";
    EXPECT_LT(crate->getVelY(), 0.5 * GRAVITY * STEP) << "the contact must act again";
    run(world, 60);
    EXPECT_NEAR(crate->getPosY(), restY, 0.005);
}

// What the game's contact rules read: the bodies it holds, their user data and state, the
// contact point; and a drop put to sleep from inside the rules once it rests stays put.
TEST(BFRigidWorld, ContactShowsBodiesUserDataAndPoint)
{
    BFRigidWorld world(0.0, GRAVITY);
    const auto floor = makeFloor(world, 300);
    floor->setUserData(std::string("floor"));
    const auto drop = makeDrop(world, 100, 100);
    drop->setUserData(4);

    int evaluations = 0;
    auto listener = std::make_shared<FunctionListener>([&](BFContact& contact) {
        const bool dropIsA = contact.getBodyA() == drop.get();
        BFBody* dropSide = dropIsA ? contact.getBodyA() : contact.getBodyB();
        BFBody* floorSide = dropIsA ? contact.getBodyB() : contact.getBodyA();
        EXPECT_EQ(dropSide, drop.get());
        EXPECT_EQ(floorSide, floor.get());
        EXPECT_EQ(std::any_cast<int>(dropSide->getUserData()), 4);
        EXPECT_EQ(std::any_cast<std::string>(floorSide->getUserData()), "floor");
        EXPECT_EQ(dynamic_cast<kit::BFRigidBody*>(dropSide)->body(),
                  dynamic_cast<kit::BFRigidBody&>(*drop).body());
        EXPECT_TRUE(contact.hasWorldPoint());
        EXPECT_NEAR(contact.getWorldPointY(), 10.0, 0.05);
        EXPECT_TRUE(dropSide->isAwake());
        // As the game does with a drop that keeps touching a platform.
        if (++evaluations == 25) {
            dropSide->setAwake(false);
        }
        return true;
    });
    world.setContactListener(listener);
    run(world, 180);
    ASSERT_GE(evaluations, 25);
    EXPECT_FALSE(drop->isAwake());
    EXPECT_EQ(drop->getVelY(), 0.0);
    const double asleepY = drop->getPosY();
    run(world, 30);
    EXPECT_EQ(drop->getPosY(), asleepY);
    EXPECT_EQ(evaluations, 25) << "a sleeping drop on a static floor is not evaluated";
}

// Moving bodies of edges touch each other: a drop falling past the hero's side meets him.
TEST(BFRigidWorld, DropTouchesHeroEdges)
{
    BFRigidWorld world(0.0, GRAVITY);
    makeFloor(world, 300);
    const auto hero = makeHero(world, 100, 255);
    const auto drop = makeDrop(world, 115, 100);
    bool touched = false;
    world.setContactListener(std::make_shared<FunctionListener>([&](BFContact& contact) {
        const bool pair = (contact.getBodyA() == hero.get() && contact.getBodyB() == drop.get()) ||
                          (contact.getBodyA() == drop.get() && contact.getBodyB() == hero.get());
        touched = touched || pair;
        return !pair;
    }));
    run(world, 60);
    EXPECT_TRUE(touched);
}

// The hero's ground test: a strip 5 pixels deep under his feet, himself excluded.
TEST(BFRigidWorld, AabbQueryExcludesBodiesAndUsesBroadPhaseBoxes)
{
    BFRigidWorld world(0.0, GRAVITY);
    const double edgeY = 300.0 / 30.0;
    makeFloor(world, 300);
    const auto hero = makeHero(world, 100, 0);
    const std::vector<const BFBody*> self{hero.get()};
    const auto groundUnderFeet = [&](const std::vector<const BFBody*>& excluded) {
        const double x = hero->getPosX();
        const double y = hero->getPosY();
        return world.aabbQuery(x - 15.0 / 30.0, y + 40.0 / 30.0, x + 15.0 / 30.0, y + 45.0 / 30.0, excluded);
    };
    // The engine keeps every fixture's box grown by the shape's skin and its broad-phase margin.
    const double boxTop = edgeY - static_cast<double>(b2_polygonRadius + b2_aabbExtension);
    const double stripBottom = 45.0 / 30.0;

    hero->setPos(100, 100);
    EXPECT_FALSE(groundUnderFeet(self)) << "mid-air";
    EXPECT_TRUE(groundUnderFeet({})) << "his own feet count when he is not excluded";

    hero->setPos(100, (boxTop - stripBottom - 0.005) * 30.0);
    EXPECT_FALSE(groundUnderFeet(self)) << "just short of the edge's box";
    hero->setPos(100, (boxTop - stripBottom + 0.005) * 30.0);
    EXPECT_TRUE(groundUnderFeet(self)) << "reaching into the edge's box";

    EXPECT_FALSE(world.aabbQuery(500, 500, 501, 501, self)) << "empty box";
}

TEST(BFRigidWorld, RayCastTestFindsCrossedFixturesOnly)
{
    BFRigidWorld world(0.0, GRAVITY);
    makeFloor(world, 300);
    const auto hero = makeHero(world, 3000, 0);
    const auto crate = world.createBody({world.createRectangle(15, 15, 0, 0, 1, 0)}, BFBody::STATIC);
    crate->setPos(6000, 0);
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        bool crosses;
    };
    for (const Case& c : {
             Case{"through the floor", 0, 9, 0, 11, true},
             Case{"short of the floor", 0, 8, 0, 9.9, false},
             Case{"along the floor, above it", -5, 9.9, 5, 9.9, false},
             Case{"through the hero's bottom edge", 100, 1, 100, 2, true},
             Case{"on the line of his bottom edge, past its end", 98, 1.4, 99, 1.2, false},
             Case{"through the crate", 199, 0, 201, 0, true},
             Case{"a point", 0, 10, 0, 10, false},
         }) {
        EXPECT_EQ(world.rayCastTest(c.x1, c.y1, c.x2, c.y2), c.crosses) << c.what;
    }
}

TEST(BFRigidWorld, RemovedAndDisposedBodiesReleaseUserDataAndRefuseUse)
{
    BFRigidWorld world(0.0, GRAVITY);
    const auto floor = makeFloor(world, 300);
    const auto drop = makeDrop(world, 0, 0);
    const auto hero = makeHero(world, 100, 0);
    auto payload = std::make_shared<int>(4);
    const std::weak_ptr<int> watch = payload;
    drop->setUserData(std::move(payload));
    ASSERT_EQ(world.getBodyCount(), 3);

    world.removeBody(drop);
    EXPECT_EQ(world.getBodyCount(), 2);
    EXPECT_TRUE(watch.expired()) << "user data lives as long as the engine body";
    EXPECT_EQ(dynamic_cast<kit::BFRigidBody&>(*drop).body(), nullptr);
    EXPECT_THROW((void)drop->getPosX(), std::logic_error);
    EXPECT_NO_THROW(world.removeBody(drop));
    EXPECT_NO_THROW(world.removeBody(nullptr));
    run(world, 2);

    world.disposeAll();
    EXPECT_EQ(world.getBodyCount(), 0);
    EXPECT_THROW(hero->setPos(0, 0), std::logic_error);
    EXPECT_NO_THROW(world.removeBody(hero));
    run(world, 2);

    BFRigidWorld other(0.0, GRAVITY);
    const auto stranger = other.createBody({}, BFBody::DYNAMIC);
    EXPECT_THROW(world.removeBody(stranger), std::invalid_argument);
}

TEST(BFRigidWorld, BodiesOutlivingTheirWorldRefuseUse)
{
    std::shared_ptr<BFBody> body;
    {
        BFRigidWorld world(0.0, GRAVITY);
        body = world.createBody({world.createEdgef(0, 0, 10, 0)}, BFBody::DYNAMIC);
    }
    EXPECT_THROW((void)body->getVelY(), std::logic_error);
}

TEST(BFRigidWorld, CirclesAreNotShapes)
{
    BFRigidWorld world(0.0, GRAVITY);
    const auto circle = world.createCircle(10, 0, 0, 1, 0, 0);
    EXPECT_EQ(circle, nullptr);
    EXPECT_THROW(world.createBody({world.createEdgef(0, 0, 10, 0), circle}, BFBody::DYNAMIC),
                 std::invalid_argument);
    EXPECT_EQ(world.getBodyCount(), 0) << "a refused list makes no body";
    const auto body = world.createBody({}, BFBody::DYNAMIC);
    EXPECT_THROW(body->addShape(circle), std::invalid_argument);
}

TEST(BFRigidWorld, ListenerExceptionComesOutOfStepAndWorldGoesOn)
{
    BFRigidWorld world(0.0, GRAVITY);
    makeFloor(world, 300);
    const auto hero = makeHero(world, 100, 250);
    bool fail = true;
    world.setContactListener(std::make_shared<FunctionListener>([&](BFContact&) -> bool {
        if (fail) {
            throw std::runtime_error("rule failed");
        }
        return true;
    }));
    EXPECT_THROW(run(world, 30), std::runtime_error);
    fail = false;
    EXPECT_NO_THROW(run(world, 60));
    EXPECT_NEAR(hero->getVelY(), 0.0, 0.01);

    world.setContactListener(nullptr);
    EXPECT_NO_THROW(run(world, 2));
}

TEST(BFRigidWorld, BodiesRestingOnFloorSleepOnlyWhenAllowed)
{
    for (const bool allowSleep : {true, false}) {
        BFRigidWorld world(0.0, GRAVITY);
        makeFloor(world, 300);
        const auto body = world.createBody({world.createRectangle(10, 10, 0, 0, 1, 0.5)}, BFBody::DYNAMIC,
                                           true, false, allowSleep);
        body->setPos(0, 250);
        run(world, 120);
        EXPECT_EQ(body->isAwake(), !allowSleep) << "allowSleep " << allowSleep;
    }
}

TEST(BFRigidWorld, BodyPropertiesReadBack)
{
    BFRigidWorld world(0.0, GRAVITY);
    const auto body = world.createBody({}, BFBody::KINEMATIC, false);
    EXPECT_FALSE(body->active());
    body->active(true);
    EXPECT_TRUE(body->active());
    body->fixedRotation(true);
    EXPECT_TRUE(body->fixedRotation());
    body->setLinearDamping(0.7);
    EXPECT_NEAR(body->getLinearDamping(), 0.7, 1e-6);
    body->setLinearVel(2, -3);
    EXPECT_DOUBLE_EQ(body->getVelX(), 2.0);
    EXPECT_DOUBLE_EQ(body->getVelY(), -3.0);

    const auto inactive = world.createBody({}, BFBody::DYNAMIC, false);
    run(world, 10);
    EXPECT_DOUBLE_EQ(inactive->getPosY(), 0.0) << "an inactive body takes no part";
    EXPECT_EQ(dynamic_cast<kit::BFRigidBody&>(*world.createBody({}, 9)).body()->GetType(), b2_staticBody);
}

} // namespace
