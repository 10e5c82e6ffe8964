/*
 * Checks the geometry of the display tree against rectangles worked out by hand: bounds in various
 * coordinate spaces, points carried there and back, sizes set through the scale, and hit tests. A
 * point goes through an object's own transform first and then through that of each parent up to
 * the root; hit tests take the way back. The y axis points down, so a positive rotation turns
 * clockwise on the screen.
 */
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <memory>
#include <numbers>

#include <gtest/gtest.h>

using platform::Quad;
using platform::Rectangle;
using platform::Sprite;

namespace {

constexpr double PI = std::numbers::pi;

// The tolerance absorbs rounding, as the sine and cosine of a quarter turn are not exactly 0 and
// 1.
void expectRect(const Rectangle& r, const Rectangle& e, const char* what)
{
    EXPECT_NEAR(r.x, e.x, 1e-9) << what;
    EXPECT_NEAR(r.y, e.y, 1e-9) << what;
    EXPECT_NEAR(r.width, e.width, 1e-9) << what;
    EXPECT_NEAR(r.height, e.height, 1e-9) << what;
}

} // namespace

TEST(Transform, BoundsInTheParentsSpace)
{
    struct Case {
        const char* name;
        double x, y, pivotX, pivotY, scaleX, scaleY, rotation;
        // The expected numbers fix the order: subtract the pivot, scale, rotate, then move to x
        // and y. In the last case the mirroring turns x into -x first, and the rotation by -pi/2
        // then maps it to y = x, so the quad points down from 0 to 100. Rotating first would make
        // it point up.
        Rectangle expected;
    };
    // A 100 × 50 quad.
    const Case cases[] = {
        {"placed", 10, 20, 0, 0, 1, 1, 0, {10, 20, 100, 50}},
        {"pivot", 10, 20, 50, 25, 1, 1, 0, {-40, -5, 100, 50}},
        {"scaled", 0, 0, 0, 0, 2, 0.5, 0, {0, 0, 200, 25}},
        {"facing left", 200, 20, 0, 0, -1, 1, 0, {100, 20, 100, 50}},
        {"facing left around its centre", 200, 20, 50, 25, -1, 1, 0, {150, -5, 100, 50}},
        // -pi/2 turns the quad to point up: its length now runs from y = 0 to y = -100.
        {"rotated up", 0, 0, 0, 0, 1, 1, -PI / 2, {0, -100, 50, 100}},
        {"rotated up from its left middle", 40, 15, 0, 25, 1, 1, -PI / 2, {15, -85, 50, 100}},
        {"rotated and facing left", 0, 0, 0, 0, -1, 1, -PI / 2, {0, 0, 50, 100}},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<Sprite>();
        auto quad = std::make_shared<Quad>(100, 50);
        parent->addChild(quad);
        quad->setX(c.x);
        quad->setY(c.y);
        quad->setPivotX(c.pivotX);
        quad->setPivotY(c.pivotY);
        quad->setScaleX(c.scaleX);
        quad->setScaleY(c.scaleY);
        quad->setRotation(c.rotation);
        // The object's plain bounds are those in its parent's space, so both calls must agree.
        expectRect(quad->bounds(), c.expected, c.name);
        expectRect(quad->getBounds(parent.get()), c.expected, c.name);
        EXPECT_NEAR(quad->width(), c.expected.width, 1e-9) << c.name;
    }
}

TEST(Transform, NestingAndOtherSpaces)
{
    auto stage = std::make_shared<platform::Stage>();
    auto container = std::make_shared<Sprite>();
    container->setX(100);
    container->setY(100);
    container->setScaleX(2);
    container->setScaleY(2);
    stage->addChild(container);
    auto child = std::make_shared<Quad>(10, 10);
    child->setPivotX(5);
    child->setPivotY(5);
    // Pivot and position are equal, so the quad turns around its centre and still covers 0 to 10
    // in the container. Doubled and moved by 100, that is 100 to 120 on the stage.
    child->setX(5);
    child->setY(5);
    child->setRotation(PI / 2);
    container->addChild(child);
    auto sibling = std::make_shared<Quad>(1, 1);
    sibling->setX(300);
    stage->addChild(sibling);

    expectRect(child->getBounds(stage.get()), {100, 100, 20, 20}, "child on the stage");
    expectRect(child->getBounds(nullptr), {100, 100, 20, 20}, "child in the root space");
    // The sibling is only moved by 300, so the stage's x = 100 becomes -200 in its space.
    expectRect(child->getBounds(sibling.get()), {-200, 100, 20, 20}, "child in a sibling's space");
    expectRect(container->getBounds(stage.get()), {100, 100, 20, 20}, "container");
    expectRect(child->getBounds(child.get()), {0, 0, 10, 10}, "own space");

    // The corner (10, 0) is (5, -5) from the pivot. The quarter turn makes that (5, 5), which is
    // (10, 10) in the container and 100 + 2 * 10 = 120 on the stage.
    const auto p = child->localToGlobal({10, 0});
    EXPECT_NEAR(p.x, 120, 1e-9);
    EXPECT_NEAR(p.y, 120, 1e-9);
    const auto back = child->globalToLocal(p);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    // An empty container measures 0 × 0 at its origin.
    auto empty = std::make_shared<Sprite>();
    // The container doubles the offset: 100 + 2 * 7 = 114.
    empty->setX(7);
    container->addChild(empty);
    expectRect(empty->getBounds(stage.get()), {114, 100, 0, 0}, "empty container");
}

TEST(Transform, SizeSettersScaleAndKeepTheFacing)
{
    auto quad = std::make_shared<Quad>(100, 50);
    quad->setScaleX(-1);
    // The new scale is 50 / 100, and the sign of the old one is kept so that the object does not
    // turn round.
    quad->setWidth(50);
    EXPECT_DOUBLE_EQ(quad->scaleX(), -0.5);
    quad->setHeight(100);
    EXPECT_DOUBLE_EQ(quad->scaleY(), 2.0);
    EXPECT_DOUBLE_EQ(quad->width(), 50);
    // Rotated by a quarter turn, width is measured along the parent's x, i.e. the quad's height.
    quad->setRotation(PI / 2);
    EXPECT_NEAR(quad->width(), 100, 1e-9);

    // Alpha is clamped to the range 0 to 1.
    quad->setAlpha(1.5);
    EXPECT_EQ(quad->alpha(), 1.0);
    quad->setAlpha(-0.5);
    EXPECT_EQ(quad->alpha(), 0.0);
    // Three quarters of a turn are stored as the equal angle of minus one quarter.
    quad->setRotation(3 * PI / 2);
    EXPECT_NEAR(quad->rotation(), -PI / 2, 1e-12);
}

TEST(Transform, HitTestsGoThroughEveryTransform)
{
    auto stage = std::make_shared<platform::Stage>();
    auto container = std::make_shared<Sprite>();
    container->setX(400);
    container->setY(300);
    container->setScaleX(-2); // facing left, doubled
    container->setRotation(PI / 2);
    stage->addChild(container);
    auto quad = std::make_shared<Quad>(20, 10);
    container->addChild(quad);
    auto cover = std::make_shared<Quad>(5, 5);
    container->addChild(cover);

    // Local x is doubled, mirrored and turned to run up the stage; local y runs left.
    expectRect(quad->getBounds(stage.get()), {390, 260, 10, 40}, "quad on the stage");
    // A local point (x, y) lands at (400 - y, 300 - 2x). So (395, 280) is the local point (10, 5),
    // inside the quad but outside the 5 × 5 cover, while (398, 298) is (1, 2), inside both.
    EXPECT_EQ(stage->hitTest({395, 280}, true), quad);
    EXPECT_EQ(stage->hitTest({398, 298}, true), cover) << "the topmost child wins";
    EXPECT_EQ(stage->hitTest({380, 280}, true), stage) << "nothing hit: the stage itself";

    // An untouchable object lets the touch through to what lies beneath it.
    cover->setTouchable(false);
    EXPECT_EQ(stage->hitTest({398, 298}, true), quad);
    // On a container the flag shuts out its children too, even those that are touchable
    // themselves.
    container->setTouchable(false);
    EXPECT_EQ(stage->hitTest({395, 280}, true), stage);
    container->setTouchable(true);
    quad->setVisible(false);
    EXPECT_EQ(stage->hitTest({395, 280}, true), stage);
    EXPECT_EQ(stage->hitTest({395, 280}, false), quad) << "visibility only matters for touches";
}
