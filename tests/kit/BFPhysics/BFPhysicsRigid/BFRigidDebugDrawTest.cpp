/*
 * Checks the debug drawing of a rigid world through the canvas it adds to a host sprite. The first
 * test steps the world, renders the scene and then reads pixels and canvas bounds, so physics
 * steps and harness steps have to alternate in the right order. The second covers a missing host
 * and drawing switched off.
 */
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidDebugDraw.hpp"

#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidWorld.hpp"
#include "platform/vector/Canvas.hpp"
#include "platform/vector/Sprite.hpp"
#include "platform/vector/VectorScene.hpp"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using kit::BFBody;
using kit::BFRigidWorld;

// Each channel within three steps of the expected one: antialiasing and blending round.
void expectNear(std::uint32_t actual, std::uint32_t expected, const char* where)
{
    // Channels are compared one by one because a packed difference misleads: 0x010000 and 0x00ffff
    // differ by 1 as numbers but by 255 in green and blue. For an expected 0x45, values from 0x42
    // to 0x48 pass. The casts to int keep the subtraction from wrapping.
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((actual >> shift) & 0xff);
        const int e = static_cast<int>((expected >> shift) & 0xff);
        EXPECT_LE(std::abs(a - e), 3) << where << ": 0x" << std::hex << actual << " for 0x" << expected;
    }
}

struct DebugScene : platform::test::VectorScene {
    // The host is declared below but already exists here, since member initializers run before the
    // constructor's body.
    DebugScene() : VectorScene(400, 300) { stage().addChild(host); }

    std::shared_ptr<platform::vector::Sprite> host = std::make_shared<platform::vector::Sprite>();
};

TEST(BFRigidDebugDraw, EveryStepDrawsTheShapesInMapPixels)
{
    DebugScene scene;
    // Held in an optional so that the world can be destroyed below while the scene and its host
    // live on.
    std::optional<BFRigidWorld> world(std::in_place, 0.0, 140.0, 30.0, true, scene.host);
    ASSERT_EQ(scene.host->numChildren(), 1u);
    const auto canvas = world->debugCanvas();
    EXPECT_EQ(scene.host->getChildAt(0), canvas);

    // A static box 80 x 40 pixels around (100, 100), and a floor edge at y 250.
    const auto box = world->createBody({world->createRectangle(40, 20, 0, 0, 1, 0.5)}, BFBody::STATIC);
    // The rectangle takes half sizes, so the box covers x 60 to 140 and y 80 to 120.
    box->setPos(100, 100);
    const auto floor = world->createBody({world->createEdgef(0, 0, 380, 0)}, BFBody::STATIC);
    floor->setPos(10, 250);
    const auto crate = world->createBody({world->createRectangle(15, 15, 0, 0, 1, 0.5)}, BFBody::DYNAMIC);
    crate->setPos(300, 60);
    scene.harness.step();
    EXPECT_EQ(canvas->figureCount(), 0u) << "nothing is drawn before the first step";

    world->step(1.0 / 60.0);
    scene.harness.step();
    // Static bodies in the engine's green, filled three tenths opaque over the black window.
    expectNear(scene.rgb(100, 100), 0x264526, "inside the box");
    // The outlines are one pixel wide on the pixels' edges, so each covers half of two pixels.
    const auto green = [&](int x, int y) { return (scene.rgb(x, y) >> 8) & 0xff; };
    // The fill alone gives a green of 0x45, so a value above 0x60 needs the outline.
    EXPECT_GT(green(60, 100), 0x60u) << "on the box's left side";
    EXPECT_GT(green(200, 250), 0x60u) << "on the floor edge";
    EXPECT_LT(green(200, 252), 0x10u) << "below the floor edge";
    expectNear(scene.rgb(200, 100), 0x000000, "beside the box");
    // The bounds cover all the figures. The crate is the topmost, with its top near 60 - 15 = 45,
    // so this y follows the crate.
    const double crateTop = canvas->getBounds(nullptr).y;

    // Half a second of falling takes the crate well below the box, whose top near 80 then sets the
    // bounds. No harness step is needed, as the bounds are read without rendering.
    for (int i = 0; i < 30; ++i) {
        world->step(1.0 / 60.0);
    }
    EXPECT_GT(canvas->getBounds(nullptr).y, crateTop) << "the falling crate is drawn where it now is";

    world.reset();
    EXPECT_EQ(scene.host->numChildren(), 0u) << "the canvas goes with its world";
}

TEST(BFRigidDebugDraw, NeedsAHostAndIsOffByDefault)
{
    // Drawing is asked for here without a host; below, a host is given but drawing is off, and it
    // must get no child.
    EXPECT_THROW(BFRigidWorld(0.0, 140.0, 30.0, true), std::invalid_argument);
    DebugScene scene;
    const BFRigidWorld world(0.0, 140.0, 30.0, false, scene.host);
    EXPECT_EQ(world.debugCanvas(), nullptr);
    EXPECT_EQ(scene.host->numChildren(), 0u);
}

} // namespace
