/*
 * Checks the events that the stage passes on from outside the display list: keys, window focus and
 * the frame tick. Keys and focus changes are queued first and reach their listeners when the
 * harness steps, so the counts and lists are read after a step. The listeners write into locals of
 * the test by reference, which works because the scene is stepped only while those locals are
 * alive.
 */
#include "VectorScene.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"
#include "platform/display/EnterFrameEvent.hpp"

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using platform::Event;
using platform::Keyboard;
using platform::KeyboardEvent;
using platform::test::VectorScene;

TEST(StageKeys, ListenersRunInOrderAndCanStopTheOthers)
{
    VectorScene scene;
    std::vector<std::string> calls;
    // name and stop are captured by value because the listener outlives this call; calls is shared
    // by the three listeners, so its order is the order in which they ran.
    auto listen = [&](const std::string& name, bool stop) {
        scene.stage().addEventListener<KeyboardEvent>(
            KeyboardEvent::KEY_DOWN, [&calls, name, stop](KeyboardEvent& e) {
                calls.push_back(name + ":" + std::to_string(e.keyCode()));
                if (stop && e.keyCode() == Keyboard::SPACE) {
                    e.stopImmediatePropagation();
                }
            });
    };
    listen("main", false);
    listen("console", true);
    listen("scene", false);
    int ups = 0;
    scene.stage().addEventListener<KeyboardEvent>(KeyboardEvent::KEY_UP, [&](KeyboardEvent&) { ++ups; });

    scene.harness.keyDown(Keyboard::LEFT);
    scene.harness.keyDown(Keyboard::SPACE);
    scene.harness.keyUp(Keyboard::SPACE);
    scene.harness.keyDown(Keyboard::A + 3);
    scene.harness.step();
    // Space (32) is missing for "scene" alone: "main" was added before "console" and had already
    // run when the event was stopped. The stop holds for that one event, so the next key, 65 + 3 =
    // 68, reaches the three of them again.
    EXPECT_EQ(calls, (std::vector<std::string>{"main:37", "console:37", "scene:37", "main:32", "console:32",
                                               "main:68", "console:68", "scene:68"}));
    EXPECT_EQ(ups, 1);
}

TEST(StageKeys, PreventingTheBackKeyKeepsTheAppRunning)
{
    VectorScene scene;
    bool prevent = true;
    // One listener serves both presses: it reads prevent by reference, so clearing the flag later
    // lets the second press take its default course, the exit request.
    scene.stage().addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        if (e.keyCode() == Keyboard::BACK && prevent) {
            e.preventDefault();
        }
    });
    scene.harness.keyDown(Keyboard::BACK);
    scene.harness.step();
    EXPECT_FALSE(scene.harness.runtime().exitRequested());
    prevent = false;
    scene.harness.keyDown(Keyboard::BACK);
    scene.harness.step();
    EXPECT_TRUE(scene.harness.runtime().exitRequested());
}

void pushFocus(VectorScene& scene, Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    // The event must carry the id of the runtime's own window to count as a focus change of that
    // window.
    e.window.windowID = SDL_GetWindowID(scene.harness.runtime().backend().window());
    // SDL copies the event into its queue, so the local may go out of scope before the next step
    // handles it.
    SDL_PushEvent(&e);
}

TEST(StageActivation, TheWindowsFocusActivatesAndDeactivates)
{
    VectorScene scene;
    std::vector<std::string> stage;
    std::vector<std::string> application;
    for (auto type : {Event::ACTIVATE, Event::DEACTIVATE}) {
        scene.stage().addEventListener(type, [&](Event& e) { stage.push_back(e.type()); });
        scene.harness.runtime().application().addEventListener(
            type, [&](Event& e) { application.push_back(e.type()); });
    }
    pushFocus(scene, SDL_WINDOWEVENT_FOCUS_LOST);
    scene.harness.step();
    pushFocus(scene, SDL_WINDOWEVENT_FOCUS_GAINED);
    scene.harness.step();
    // The order comes from the focus changes, lost and then gained, not from the loop above, which
    // adds the ACTIVATE listener first.
    const std::vector<std::string> expected{"deactivate", "activate"};
    EXPECT_EQ(stage, expected);
    EXPECT_EQ(application, expected);
}

TEST(StageFrames, EveryObjectOnTheStageHearsTheFrameOnce)
{
    VectorScene scene;
    auto loader = scene.add("Prueba");
    auto offStage = scene.layer->library().create("Prueba");
    int loaderFrames = 0;
    int offStageFrames = 0;
    int buttonFrames = 0;
    double seconds = 0.0;
    // The loading clip's pattern: count the frames, then leave the stage.
    loader->addEventListener<platform::EnterFrameEvent>(Event::ENTER_FRAME,
                                                        [&](platform::EnterFrameEvent& e) {
                                                            seconds = e.passedTime();
                                                            // Frame 1 reaches the clip and then its button,
                                                            // giving 1 and 1. In frame 2 the clip counts to 2
                                                            // and leaves the stage before the button's turn.
                                                            // Frames 3 and 4 find neither, so the totals stay at
                                                            // 2 and 1.
                                                            if (++loaderFrames == 2) {
                                                                loader->removeFromParent();
                                                            }
                                                        });
    loader->child("boton")->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++buttonFrames; });
    offStage->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++offStageFrames; });
    scene.harness.step(4);
    EXPECT_EQ(loaderFrames, 2);
    EXPECT_EQ(buttonFrames, 1) << "its clip left the stage before it heard the second frame";
    EXPECT_EQ(offStageFrames, 0);
    EXPECT_NEAR(seconds, 1.0 / 60.0, 1e-9);
}

} // namespace
