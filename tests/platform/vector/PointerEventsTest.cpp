/*
 * Sends scripted mouse and touch input through a test scene and checks which display object takes
 * the pointer and which events follow. The cases built on one scaled clip attach a recorder to its
 * button, queue input through the harness, step a frame, then read the record. The later cases ask
 * the layer for its hovered object instead, so they test the hit search without event listeners.
 * Input must be followed by a step before a result is read.
 */
#include "VectorScene.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/vector/MouseEvent.hpp"
#include "platform/vector/TextField.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::test::VectorScene;
using platform::vector::DisplayObject;
using platform::vector::MouseEvent;

// Records the pointer events that reach an object, as "type:target@current".
struct Log {
    std::vector<std::string> lines;
    // The listeners keep a pointer to this Log, so it must stay at the same address for as long as
    // the object can send events.
    void listen(DisplayObject& object)
    {
        for (auto type : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_DOWN,
                          MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
            object.addEventListener<MouseEvent>(type, [this](MouseEvent& e) {
                lines.push_back(e.type() + ":" + e.targetObject()->name() + "@" + e.currentObject()->name());
            });
        }
    }
    // Empties the record as it returns it, so a check covers just what arrived since the previous
    // take().
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

// rfind with position 0 can match at the start alone, so "click:..." is kept and "mouseDown:..."
// is dropped.
std::vector<std::string> clicks(const std::vector<std::string>& lines)
{
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [](const std::string& line) { return line.rfind("click", 0) == 0; });
    return found;
}

// The fixture scaled by 2 and moved: its button spans (60..140, 100..140) clip units
// (30..70, 40..60) on the window.
struct ScaledClip : VectorScene {
    ScaledClip()
    {
        clip = add("Prueba");
        clip->setName("prueba");
        // With this scale and offset the button's corner (30, 40) in clip units lands on (30 * 2 -
        // 40, 40 * 2 + 20) = (20, 100), and (70, 60) on (100, 140).
        clip->setScale(2.0);
        clip->setX(-40.0);
        clip->setY(20.0);
        boton = clip->clip("boton");
        log.listen(*boton);
        harness.step();
    }
    std::shared_ptr<platform::vector::MovieClip> clip;
    std::shared_ptr<platform::vector::MovieClip> boton;
    Log log;
};

TEST(PointerEvents, OverOutAndClickThroughAScaledClip)
{
    ScaledClip s;
    // The button's edges in window pixels: x 20..100, y 100..140.
    const Point inside{60, 120};
    // In clip units this is ((98 + 40) / 2, (138 - 20) / 2) = (69, 59), one unit inside the
    // corner; justOutside is (71, 50), one unit past the right edge.
    const Point nearEdge{98, 138};
    const Point justOutside{102, 120};

    s.harness.mouseMove(justOutside);
    s.harness.step();
    EXPECT_TRUE(s.log.take().empty());
    EXPECT_EQ(s.layer->hovered(), s.clip) << "the clip's own drawing is under the pointer";

    s.harness.mouseMove(nearEdge);
    s.harness.step();
    EXPECT_EQ(s.log.take(), std::vector<std::string>{"mouseOver:boton@boton"});

    // The pointer is already over the button from the move before, so the exact list below has no
    // second mouseOver.
    s.harness.mouseDown(inside);
    s.harness.mouseUp(inside);
    s.harness.step();
    EXPECT_EQ(s.log.take(), (std::vector<std::string>{"mouseDown:boton@boton", "mouseUp:boton@boton",
                                                      "click:boton@boton"}));

    s.harness.mouseMove(justOutside);
    s.harness.step();
    EXPECT_EQ(s.log.take(), std::vector<std::string>{"mouseOut:boton@boton"});

    // Pressed on the button and released beside it: the click goes to the clip holding both.
    Log outer;
    outer.listen(*s.clip);
    s.harness.mouseDown(inside);
    s.harness.mouseUp(justOutside);
    s.harness.step();
    const auto lines = outer.take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "click:prueba@prueba"), 1);
    for (const auto& line : s.log.take()) {
        EXPECT_NE(line.rfind("click", 0), 0u) << line;
    }
}

TEST(PointerEvents, MouseEnabledAndMouseChildrenChooseTheTarget)
{
    ScaledClip s;
    Log outer;
    // Hears the clip's own events and those that bubble up from the button. "@prueba" is the same
    // for both; the name before it tells which object was the target.
    outer.listen(*s.clip);
    const Point onButton{60, 120};
    auto click = [&] {
        s.harness.mouseDown(onButton);
        s.harness.mouseUp(onButton);
        s.harness.step();
    };

    using Lines = std::vector<std::string>;
    click();
    EXPECT_EQ(clicks(outer.take()), Lines{"click:boton@prueba"}) << "the event bubbles from the button";
    EXPECT_EQ(clicks(s.log.take()), Lines{"click:boton@boton"});

    // With its children shut out the clip itself becomes the target, so the line changes from
    // click:boton@prueba to click:prueba@prueba.
    s.clip->setMouseChildren(false);
    click();
    EXPECT_EQ(clicks(s.log.take()), Lines{});
    EXPECT_EQ(clicks(outer.take()), Lines{"click:prueba@prueba"});

    // Restored first, so that the disabled button is the one difference from the opening click.
    s.clip->setMouseChildren(true);
    s.boton->setMouseEnabled(false);
    click();
    EXPECT_EQ(clicks(s.log.take()), Lines{}) << "a disabled button's hits go to its parent";
    EXPECT_EQ(clicks(outer.take()), Lines{"click:prueba@prueba"});

    s.clip->setMouseEnabled(false);
    click();
    EXPECT_EQ(clicks(outer.take()), Lines{}) << "nothing takes the press: it reaches the GPU layer";
}

TEST(PointerEvents, APressOnTheVectorLayerDoesNotReachTheGpuLayer)
{
    ScaledClip s;
    auto quad = std::make_shared<platform::Quad>(800, 600);
    // The quad goes on the harness's own stage, not the vector layer's, and its 800 by 600 area
    // takes in both press points.
    s.harness.stage().addChild(quad);
    int touches = 0;
    quad->addEventListener<platform::TouchEvent>(std::string(platform::TouchEvent::TOUCH),
                                                 [&](platform::TouchEvent&) { ++touches; });
    s.harness.mouseDown({60, 120});
    s.harness.mouseUp({60, 120});
    s.harness.step();
    EXPECT_EQ(touches, 0);
    // In clip units this is ((600 + 40) / 2, (500 - 20) / 2) = (320, 240), well clear of the
    // button.
    s.harness.mouseDown({600, 500});
    s.harness.mouseUp({600, 500});
    s.harness.step();
    EXPECT_GT(touches, 0) << "outside the clip the GPU layer has the press";

    s.harness.touchBegin(1, {60, 120});
    s.harness.touchEnd(1, {60, 120});
    s.harness.step();
    const auto lines = s.log.take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "click:boton@boton"), lines.end()) << "a finger taps too";
}

TEST(PointerEvents, TheHandShowsOverAButton)
{
    ScaledClip s;
    s.boton->setButtonMode(true);
    s.harness.mouseMove({60, 120});
    s.harness.step();
    EXPECT_TRUE(s.layer->handCursorShown());
    s.harness.mouseMove({300, 120});
    s.harness.step();
    EXPECT_FALSE(s.layer->handCursorShown());
    s.boton->setUseHandCursor(false);
    s.harness.mouseMove({60, 120});
    s.harness.step();
    EXPECT_FALSE(s.layer->handCursorShown());
}

TEST(PointerEvents, ObjectsThatAppearUnderAStillPointerGetItsOver)
{
    ScaledClip s;
    s.clip->gotoAndStop("dos");
    s.harness.mouseMove({60, 120});
    s.harness.step();
    // Discards what was recorded up to here, so the over checked below can come from the return to
    // "uno" alone.
    s.log.take();
    s.clip->gotoAndStop("uno");
    // The pointer has not moved again, so the step itself must look for what lies under it. The
    // button must also come back with the listeners added before it left.
    s.harness.step();
    EXPECT_EQ(s.log.take(), std::vector<std::string>{"mouseOver:boton@boton"});
}

} // namespace

namespace {

TEST(PointerEvents, HitsFollowRotationAndNesting)
{
    VectorScene scene;
    auto holder = std::make_shared<platform::vector::Sprite>();
    holder->setX(300.0);
    holder->setScaleY(0.5);
    scene.stage().addChild(holder);
    auto clip = scene.layer->library().create("Prueba");
    // Turned a quarter clockwise: clip point (x, y) lands at (300 - y, x / 2).
    clip->setRotation(90.0);
    clip->setY(0.0);
    holder->addChild(clip);
    auto boton = clip->child("boton");
    auto icono = clip->child("panel.icono");
    scene.harness.step();
    struct Case {
        platform::Point window;
        std::shared_ptr<DisplayObject> hit;
    };
    // Undo the mapping to get the clip point: x = 2 * window y, y = 300 - window x. The last case
    // gives (50, -10), above the clip's origin, where nothing is hit.
    const Case cases[] = {
        {{250, 25}, boton}, // clip (50, 50)
        {{242, 16}, boton}, // clip (32, 58), near the corner
        {{250, 37}, clip},  // clip (74, 50): beside the button
        {{250, 75}, icono}, // clip (150, 50)
        {{310, 25}, nullptr},
    };
    for (const Case& c : cases) {
        scene.harness.mouseMove(c.window);
        scene.harness.step();
        EXPECT_EQ(scene.layer->hovered(), c.hit) << c.window.x << ", " << c.window.y;
    }
}

} // namespace

namespace {

TEST(PointerEvents, DrawingTakesThePointerWhereItIsDrawnAndInvisibleShapesByTheirBox)
{
    struct Case {
        platform::Point clipPoint;
        const char* hit; // the name of the object hovered, "" for none
        const char* why;
    };
    const Case cases[] = {
        {{30, 30}, "efectos", "art at half opacity takes the pointer"},
        {{55, 30}, "", "between two squares of one piece of drawing"},
        {{92, 30}, "", "where a mask hides the art"},
        {{300, 50}, "boton", "a ring drawn above the button is hollow there"},
        {{300, 10}, "efectos", "on the ring's stroke"},
        {{100, 120}, "lineas", "on a line"},
        {{20, 110}, "", "between the lines and their origin"},
        {{330, 170}, "zona", "an invisible shape gives a larger hit area"},
        {{345, 150}, "", "beside the invisible shape"},
    };
    // The second pair stretches x and y by different amounts, so the hollow ring, the lines and
    // the mask must be tested in a distorted space too. A new scene for each pair keeps hover
    // state from carrying over.
    for (const auto& [sx, sy] : {std::pair{1.0, 1.0}, std::pair{1.6, 1.2}}) {
        VectorScene scene(800, 600);
        auto clip = scene.add("Efectos");
        clip->setName("efectos");
        clip->setScaleX(sx);
        clip->setScaleY(sy);
        clip->setX(10);
        scene.harness.step();
        for (const Case& c : cases) {
            const platform::Point window = clip->localToGlobal(c.clipPoint);
            scene.harness.mouseMove(window);
            scene.harness.step();
            // Null when nothing is hit; it is turned into an empty name to match the "" in the
            // table.
            const auto hovered = scene.layer->hovered();
            EXPECT_EQ(hovered ? hovered->name() : std::string(), c.hit)
                << c.why << ": clip point " << c.clipPoint.x << ", " << c.clipPoint.y << " at " << sx << " x "
                << sy;
        }
    }
}

} // namespace
