/*
 * Checks the BUtils helpers that wire mouse callbacks to a clip, dispose of display objects and
 * open links. Mouse input goes through the scene's harness to the clip's listeners and ends in
 * callbacks that the tests record. The link opener is static state shared between tests, so the
 * test that sets one puts it back to null at the end.
 */
#include "doubles/services/RecordingLinkOpener.hpp"
#include "kit/utils/BUtils.hpp"
#include "platform/vector/MouseEvent.hpp"
#include "platform/vector/TextField.hpp"
#include "platform/vector/VectorScene.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kit::BUtils;
using platform::vector::MouseEvent;
using platform::vector::MovieClip;
using platform::vector::Sprite;

// The fixture clip at its natural size: its button "boton" spans (30..70, 40..60).
struct ButtonScene : platform::test::VectorScene {
    ButtonScene()
    {
        clip = add("Prueba");
        boton = clip->clip("boton");
        harness.step();
    }
    // (50, 50) lies inside the button's 30..70 by 40..60, while (150, 20) is outside in both
    // directions.
    void over() { move({50, 50}); }
    void out() { move({150, 20}); }
    void move(platform::Point p)
    {
        harness.mouseMove(p);
        harness.step();
    }
    void click()
    {
        // Press and release happen at the same point inside the button, which is what makes them a
        // click.
        harness.mouseDown({50, 50});
        harness.mouseUp({50, 50});
        harness.step();
    }
    std::shared_ptr<MovieClip> clip;
    std::shared_ptr<MovieClip> boton;
};

TEST(BUtilsButtons, AWiredButtonCallsItsCallbacksWithTheEvent)
{
    ButtonScene s;
    std::vector<std::string> calls;
    auto record = [&](const char* what) {
        // `what` is captured by value because the parameter is gone once record() returns. `calls`
        // is captured by reference so that every callback adds to the same list.
        return [&calls, what](MouseEvent& e) {
            calls.push_back(std::string(what) + ":" + e.currentObject()->name());
            // The menu's way: the highlight follows the pointer.
            if (auto* button = dynamic_cast<MovieClip*>(e.currentObject())) {
                button->gotoAndStop(std::string(what) == "over" ? 2 : 1);
            }
        };
    };
    // Switched off first, so the next check proves that wiring turns mouse input on by itself.
    s.boton->setMouseEnabled(false);
    BUtils::addMouseEvents(s.boton, record("over"), record("out"), record("click"));
    EXPECT_TRUE(s.boton->mouseEnabled());
    EXPECT_TRUE(s.boton->buttonMode()) << "the hand is the default";
    s.over();
    EXPECT_EQ(s.boton->currentFrame(), 2);
    EXPECT_TRUE(s.layer->handCursorShown());
    s.click();
    s.out();
    EXPECT_EQ(s.boton->currentFrame(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"over:boton", "click:boton", "out:boton"}))
        << "no down or up callback: those events are ignored";

    // The fifth argument is the hand; down and up come after it. Wiring again replaces.
    calls.clear();
    // The three empty callbacks replace the earlier ones, so the click below records only down and
    // up.
    BUtils::addMouseEvents(s.boton, {}, {}, {}, false, record("down"), record("up"));
    EXPECT_FALSE(s.boton->buttonMode());
    s.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"down:boton", "up:boton"}));
}

TEST(BUtilsButtons, NoneIsIgnoredAndRemovingLeavesTheClipDeaf)
{
    // A null clip must be accepted by all three calls; getting past them is the check.
    BUtils::addMouseEvents(nullptr, [](MouseEvent&) {});
    BUtils::removeMouseEvents(nullptr);
    BUtils::dispose(nullptr, true);

    ButtonScene s;
    int clicks = 0;
    BUtils::addMouseEvents(s.boton, {}, {}, [&](MouseEvent&) { ++clicks; });
    BUtils::removeMouseEvents(s.boton);
    EXPECT_FALSE(s.boton->mouseEnabled());
    EXPECT_FALSE(s.boton->buttonMode());
    EXPECT_TRUE(s.boton->onClick) << "the callbacks stay on the clip";
    s.over();
    EXPECT_FALSE(s.layer->handCursorShown());
    // onClick is still set, but the clip no longer takes mouse input, so the count stays at 0.
    s.click();
    EXPECT_EQ(clicks, 0);

    BUtils::addMouseEvents(s.boton, {}, {}, [&](MouseEvent&) { ++clicks; });
    // The two last arguments keep mouse input and the hand as they are. The listeners go all the
    // same, so a click still reaches nothing.
    BUtils::removeMouseEvents(s.boton, {}, {}, {}, false, false);
    EXPECT_TRUE(s.boton->mouseEnabled());
    EXPECT_TRUE(s.boton->buttonMode());
    s.click();
    EXPECT_EQ(clicks, 0) << "unwired: the routing listeners are gone";
}

TEST(BUtilsButtons, DisposeRecursiveEmptiesEveryClipBelow)
{
    auto parent = std::make_shared<Sprite>();
    auto clip = std::make_shared<Sprite>();
    parent->addChild(clip);
    std::vector<std::shared_ptr<Sprite>> children;
    // Several children catch a loop that counts upwards while removing: with five, it would take
    // numbers 0, 2 and 4 and leave 1 and 3 behind.
    for (int i = 0; i < 5; ++i) {
        children.push_back(std::make_shared<Sprite>());
        clip->addChild(children.back());
    }
    auto grandchild = std::make_shared<platform::vector::TextField>();
    children[2]->addChild(grandchild);

    BUtils::dispose(clip, true);
    EXPECT_EQ(clip->numChildren(), 0u);
    // The disposed clip also leaves its own parent, besides being emptied.
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_EQ(children[2]->numChildren(), 0u) << "depth first";
    EXPECT_EQ(grandchild->parent(), nullptr);

    auto shallow = std::make_shared<Sprite>();
    auto kept = std::make_shared<Sprite>();
    parent->addChild(shallow);
    shallow->addChild(kept);
    BUtils::dispose(shallow);
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_EQ(shallow->numChildren(), 1u) << "without the flag only the object leaves";
}

TEST(BUtilsButtons, OpenLinkGoesThroughThePlatformsOpener)
{
    BUtils::setLinkOpener(nullptr);
    // Without an opener the call throws instead of silently doing nothing.
    EXPECT_THROW(BUtils::openLink("https://example.org/"), std::logic_error);
    auto opener = std::make_shared<platform::RecordingLinkOpener>();
    BUtils::setLinkOpener(opener);
    EXPECT_TRUE(BUtils::openLink("https://example.org/a", "_blank"));
    EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://example.org/a"});
    BUtils::setLinkOpener(nullptr);
}

} // namespace
