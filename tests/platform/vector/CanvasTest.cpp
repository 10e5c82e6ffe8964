/*
 * Draws figures onto a canvas in a small scene and reads pixels back from the rendered result. The
 * scene has to be stepped after a change before the pixels or the count of rasterisations show it,
 * while the figure count changes at once. That count lets the tests prove that an unchanged canvas
 * is not drawn again.
 */
#include "platform/vector/Canvas.hpp"

#include "VectorScene.hpp"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace {

using platform::test::VectorScene;
using platform::vector::Canvas;

constexpr std::uint32_t RED = 0xff0000;
constexpr std::uint32_t BLACK = 0x000000;

// Each channel within two steps of the expected one: antialiasing and blending round.
void expectNear(std::uint32_t actual, std::uint32_t expected, const char* where)
{
    // Takes red, green and blue out of 0xRRGGBB one by one; compared as whole numbers, one step of
    // red would weigh 65536 steps of blue.
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((actual >> shift) & 0xff);
        const int e = static_cast<int>((expected >> shift) & 0xff);
        EXPECT_LE(std::abs(a - e), 2) << where << ": 0x" << std::hex << actual << " for 0x" << expected;
    }
}

TEST(Canvas, DrawsFilledOutlinesLinesAndCirclesWhereTheyStand)
{
    VectorScene scene(400, 300);
    auto canvas = std::make_shared<Canvas>();
    scene.stage().addChild(canvas);
    // A third-opaque red box with a full red outline, two units wide.
    canvas->drawPolygon({{40, 40}, {120, 40}, {120, 100}, {40, 100}}, {RED, 2.0, 1.0},
                        Canvas::Fill{RED, 0.3});
    canvas->drawLine({200, 20}, {200, 120}, {0x00ff00, 4.0, 1.0});
    canvas->drawCircle({300, 200}, 30, {0x0000ff, 1.0, 1.0}, Canvas::Fill{0x0000ff, 1.0});
    canvas->drawPolygon({{10, 10}}, {RED, 1.0, 1.0});
    canvas->drawCircle({10, 10}, 0, {RED, 1.0, 1.0});
    // The box, the line and the first circle; figures that would draw nothing are not even stored.
    EXPECT_EQ(canvas->figureCount(), 3u) << "a one-point outline and a circle of no radius draw nothing";
    scene.harness.step();

    expectNear(scene.rgb(80, 70), 0x4c0000, "inside the box");
    expectNear(scene.rgb(40, 70), RED, "on its outline");
    expectNear(scene.rgb(200, 70), 0x00ff00, "on the line");
    expectNear(scene.rgb(300, 200), 0x0000ff, "inside the circle");
    expectNear(scene.rgb(150, 70), BLACK, "between the figures");
    // 40 units below the centre, beyond the radius of 30.
    expectNear(scene.rgb(300, 240), BLACK, "past the circle");
    EXPECT_FALSE(canvas->getBounds(nullptr).isEmpty());

    // Moved and doubled: line widths scale with the canvas.
    canvas->setX(-20);
    canvas->setScale(2.0);
    scene.harness.step();
    expectNear(scene.rgb(377, 140), 0x00ff00, "the line, now from x 376 to 384");
    expectNear(scene.rgb(386, 140), BLACK, "past the line's doubled width");
    expectNear(scene.rgb(383, 140), 0x00ff00, "the line's doubled width");
    // The same spot as before: (80, 70) lands on 80 · 2 - 20 = 140 and 70 · 2 = 140.
    expectNear(scene.rgb(140, 140), 0x4c0000, "inside the doubled box");

    canvas->clear();
    scene.harness.step();
    expectNear(scene.rgb(140, 140), BLACK, "cleared");
    // Clearing drops the figures but keeps the canvas on the stage, at its place and scale.
    EXPECT_EQ(canvas->figureCount(), 0u);
}

TEST(Canvas, DrawsAgainOnlyWhenSomethingChanged)
{
    VectorScene scene(200, 200);
    auto canvas = std::make_shared<Canvas>();
    scene.stage().addChild(canvas);
    canvas->drawLine({0, 0}, {100, 100}, {RED, 1.0, 1.0});
    scene.harness.step(3);
    // Three frames were shown, but the drawing was made for the first of them alone.
    EXPECT_EQ(canvas->rasterisations(), 1u);

    canvas->drawLine({100, 0}, {0, 100}, {RED, 1.0, 1.0});
    scene.harness.step(2);
    EXPECT_EQ(canvas->rasterisations(), 2u) << "a new figure";

    canvas->setY(10);
    scene.harness.step();
    // A move counts as a change as well, so this costs one drawing.
    EXPECT_EQ(canvas->rasterisations(), 3u) << "moved on the screen";

    canvas->clear();
    // Clearing a canvas that is already empty must not mark it as changed.
    canvas->clear();
    scene.harness.step(2);
    EXPECT_EQ(canvas->rasterisations(), 4u) << "cleared once, drawn once";
}

TEST(Canvas, TakesNoPointerEvents)
{
    VectorScene scene(200, 200);
    auto canvas = std::make_shared<Canvas>();
    scene.stage().addChild(canvas);
    canvas->drawPolygon({{0, 0}, {200, 0}, {200, 200}}, {RED, 1.0, 1.0}, Canvas::Fill{RED, 1.0});
    // The point lies inside the filled triangle, so the null comes from the canvas ignoring the
    // pointer and not from a miss.
    EXPECT_EQ(canvas->pointerTarget({150, 50}), nullptr);
    EXPECT_FALSE(canvas->mouseEnabled());
}

} // namespace
