/*
 * Runs the vector layer's alert dialog through keys, mouse clicks, queueing and disposal. The
 * scene counts the frames and keys that reach the stage and stores each reported button index,
 * which shows what the dialog held back and when its close was reported. Closing and reporting are
 * separate moments: input closes the dialog, and the callback follows in the per-frame phase.
 */
#include "platform/vector/VectorAlert.hpp"

#include "VectorScene.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"

#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using platform::AlertEvent;
using platform::AlertRequest;
using platform::Keyboard;
using platform::test::VectorScene;

struct AlertScene : VectorScene {
    AlertScene()
    {
        stage().addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { ++frames; });
        stage().addEventListener<platform::KeyboardEvent>(platform::KeyboardEvent::KEY_DOWN,
                                                          [this](platform::KeyboardEvent&) { ++keys; });
    }
    void show(bool cancelable, std::vector<std::string> others = {})
    {
        AlertRequest request;
        request.title = "Aviso";
        request.message = "La plantilla se ha guardado en la galería";
        request.closeLabel = "Vale";
        request.otherLabels = std::move(others);
        request.cancelable = cancelable;
        layer->alert().show(std::move(request), [this](AlertEvent& e) {
            closes.push_back(e.buttonIndex());
            // The stage's frame count at the moment of the report tells whether the close came
            // before or after that frame's ENTER_FRAME.
            framesAtClose = frames;
        });
    }
    int frames = 0;
    int keys = 0;
    int framesAtClose = -1;
    std::vector<int> closes;
};

TEST(VectorAlert, ClosesWithEnterOnTheNextFrameWhileFramesRunOn)
{
    AlertScene s;
    s.show(false);
    EXPECT_TRUE(s.layer->alert().available());
    EXPECT_TRUE(s.layer->alert().isOpen());
    s.harness.step(5);
    EXPECT_EQ(s.frames, 5) << "the frame loop runs on under the dialog";
    EXPECT_TRUE(s.closes.empty());
    // The dialog is drawn over a dimmed screen.
    EXPECT_EQ(s.rgb(400, 300), 0xfbf7ef);

    s.harness.keyDown(Keyboard::BACK);
    s.harness.step();
    EXPECT_TRUE(s.closes.empty()) << "not cancelable";
    EXPECT_FALSE(s.harness.runtime().exitRequested()) << "the dialog took the back key";
    // Stays at -1 if the listener below never runs, which sets that case apart from the expected
    // 0.
    int closesDuringInput = -1;
    s.stage().addEventListener<platform::KeyboardEvent>(
        platform::KeyboardEvent::KEY_DOWN,
        [&](platform::KeyboardEvent&) { closesDuringInput = static_cast<int>(s.closes.size()); });
    s.harness.keyDown(Keyboard::ENTER);
    s.harness.keyDown(Keyboard::SPACE);
    s.harness.step();
    EXPECT_EQ(closesDuringInput, 0)
        << "a key after the closing one reaches the stage, before the close is reported";
    EXPECT_EQ(s.closes, std::vector<int>{0});
    // Five frames, then one for the back key, make 6. The step that handles Enter has not yet
    // raised its own ENTER_FRAME when the close is reported, otherwise this would be 7.
    EXPECT_EQ(s.framesAtClose, 6) << "reported in the next per-frame phase, before the frame's other events";
    EXPECT_EQ(s.keys, 1) << "keys go to the dialog while it is up";
    s.harness.step(3);
    EXPECT_EQ(s.closes.size(), 1u);
}

TEST(VectorAlert, ButtonsEscapeAndQueuedDialogs)
{
    AlertScene s;
    s.show(true, {"Otra"});
    s.show(false);
    s.harness.step();
    // Index 0 is the close button, so the first extra label, "Otra", is button 1. The area is read
    // after a step has run with the dialog up.
    const auto other = s.layer->alert().buttonArea(1);
    ASSERT_FALSE(other.isEmpty());
    const platform::Point centre{other.x + other.width / 2, other.y + other.height / 2};
    s.harness.mouseDown(centre);
    // Press and release must both fall on the button; a release 200 pixels lower does not count as
    // a choice.
    s.harness.mouseUp({centre.x, centre.y + 200});
    s.harness.step(2);
    EXPECT_TRUE(s.closes.empty()) << "released away from the button";
    s.harness.mouseDown(centre);
    s.harness.mouseUp(centre);
    s.harness.step(2);
    EXPECT_EQ(s.closes, std::vector<int>{1});
    ASSERT_TRUE(s.layer->alert().isOpen()) << "the second dialog waited for the first";
    // The second dialog was shown with cancelable false, so the back key leaves it open and adds
    // no result.
    s.harness.keyDown(Keyboard::BACK);
    s.harness.step(2);
    EXPECT_EQ(s.closes.size(), 1u);
    s.layer->alert().dispose();
    s.harness.step(2);
    EXPECT_FALSE(s.layer->alert().isOpen());
    EXPECT_EQ(s.closes.size(), 1u) << "a disposed dialog reports nothing";

    // The alert can be used again after dispose(). This dialog is cancelable, so the back key now
    // closes it and reports DISMISSED instead of a button index.
    s.show(true);
    s.harness.step();
    s.harness.keyDown(Keyboard::BACK);
    s.harness.step(2);
    EXPECT_EQ(s.closes, (std::vector<int>{1, AlertEvent::DISMISSED}));
}

} // namespace
