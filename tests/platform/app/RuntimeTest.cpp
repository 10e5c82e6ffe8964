/*
 * Runs whole frames and checks what happens in them, in what order and with what elapsed time.
 * Most tests use HeadlessHarness: they register listeners, give it input, call step() and compare
 * the log the listeners filled with the expected sequence. Time there comes from the harness's
 * clock, so results are exact. The last test instead builds a Runtime on SDL's software renderer
 * and measures real time, because pacing cannot be seen on a simulated clock.
 */
#include "platform/app/FramePacer.hpp"
#include "platform/app/RuntimeLayer.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/ResizeEvent.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/tween/Tweener.hpp"
#include "support/HeadlessHarness.hpp"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

using platform::Event;
using platform::Keyboard;
using platform::KeyboardEvent;
using platform::Quad;
using platform::TouchEvent;
using platform::TouchPhase;
using platform::test::HeadlessHarness;

namespace {

// Logs one "clock" entry for each advance by the juggler. The log is borrowed, so it must exist
// for as long as frames run.
struct Recorder final : platform::Animatable {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void advanceTime(double) override { log->push_back("clock"); }
};

// Logs both hooks separately, since other phases run between a layer's frame and its drawing.
struct Layer final : platform::RuntimeLayer {
    std::vector<std::string>* log;
    explicit Layer(std::vector<std::string>* l) : log(l) {}
    void enterFrame(double) override { log->push_back("layer frame"); }
    void draw(platform::Renderer&) override { log->push_back("layer draw"); }
};

} // namespace

TEST(Runtime, OneFrameRunsItsPhasesInOrder)
{
    HeadlessHarness h;
    auto& rt = h.runtime();
    std::vector<std::string> log;
    // Takes the base Event and logs its type string, which is where "keyDown" in the expected list
    // comes from.
    auto key = [&](Event& e) { log.push_back(e.type()); };
    rt.keyboard().addEventListener(KeyboardEvent::KEY_DOWN, key);
    // A delay of 0 is already due when the first frame runs the scheduler, so it fires in that
    // frame.
    rt.scheduler().setTimeout(0, [&] { log.push_back("timeout"); });
    auto quad = std::make_shared<Quad>(1, 1);
    h.stage().addChild(quad);
    platform::TweenOptions options;
    options.onUpdate = [&] { log.push_back("tween"); };
    rt.tweens().to(quad, 1.0, {{"x", 10.0}}, options);
    rt.addLayer(std::make_shared<Layer>(&log));
    std::vector<double> elapsed;
    quad->addEventListener<platform::EnterFrameEvent>(Event::ENTER_FRAME, [&](platform::EnterFrameEvent& e) {
        log.push_back("enterFrame");
        elapsed.push_back(e.passedTime());
    });
    // The juggler holds its members weakly; this local pointer keeps the recorder alive through
    // both frames.
    auto recorder = std::make_shared<Recorder>(&log);
    rt.juggler().add(recorder);

    h.keyDown(Keyboard::LEFT);
    h.step();
    // Comparing the whole list pins the order and also that each phase ran just once in the frame.
    EXPECT_EQ(log, (std::vector<std::string>{"keyDown", "timeout", "tween", "layer frame", "enterFrame",
                                             "clock", "layer draw"}));
    // Stops the test here if no frame event came, since the next line reads the first element.
    ASSERT_EQ(elapsed.size(), 1u);
    EXPECT_NEAR(elapsed[0], 1.0 / 60.0, 1e-12);
    h.clock().advance(250);
    h.step();
    // The 250 ms added by hand and the step's own sixtieth are summed: 0.25 + 0.01667 = 0.26667 s.
    // The passed time is thus measured from the clock and not a fixed amount per frame.
    EXPECT_NEAR(elapsed[1], 0.25 + 1.0 / 60.0, 1e-12);
    EXPECT_EQ(rt.frameCount(), 2u);
}

// Pausing the juggler must stop only what it advances; the scheduler and the tweens keep their own
// progress.
TEST(Runtime, TweensAndTimeoutsRunOnWhileTheAnimationClockIsPaused)
{
    HeadlessHarness h;
    auto& rt = h.runtime();
    auto quad = std::make_shared<Quad>(1, 1);
    h.stage().addChild(quad);
    std::vector<std::string> log;
    rt.juggler().add(std::make_shared<Recorder>(&log)); // held weakly: gone at once
    auto recorder = std::make_shared<Recorder>(&log);
    rt.juggler().add(recorder);
    rt.juggler().setPaused(true);
    bool fired = false;
    // The scheduler counts in milliseconds and the tweener in seconds, so this timeout and the
    // tween below both end at half a second. The 0.6 s of frames runs past both.
    rt.scheduler().setTimeout(500, [&] { fired = true; });
    rt.tweens().to(quad, 0.5, {{"alpha", 0.0}});
    h.stepFor(0.6);
    EXPECT_TRUE(fired);
    EXPECT_DOUBLE_EQ(quad->alpha(), 0.0);
    EXPECT_TRUE(log.empty()) << "no clip moved";
    rt.juggler().setPaused(false);
    h.step();
    // One entry, not two: the first recorder had no other owner and is gone. Nor are the paused
    // frames made up for with extra calls.
    EXPECT_EQ(log, std::vector<std::string>{"clock"});
}

TEST(Runtime, KeysReachTheKeyboardDispatcherAndTheBackKeyLeavesUnlessPrevented)
{
    HeadlessHarness h;
    auto& rt = h.runtime();
    std::vector<std::string> log;
    // Captured by reference, so the same listener blocks the first back press and lets the second
    // through.
    bool preventBack = true;
    rt.keyboard().addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        log.push_back("down " + std::to_string(e.keyCode()));
        if (e.keyCode() == Keyboard::BACK && preventBack) {
            e.preventDefault();
        }
    });
    rt.keyboard().addEventListener<KeyboardEvent>(
        KeyboardEvent::KEY_UP, [&](KeyboardEvent& e) { log.push_back("up " + std::to_string(e.keyCode())); });
    h.keyDown(Keyboard::D);
    h.keyDown(Keyboard::SPACE);
    h.keyUp(Keyboard::D);
    h.keyDown(Keyboard::BACK);
    h.step();
    // All four events arrive within one step and keep the order they were given in, with downs and
    // ups interleaved. The last number is the value of Keyboard::BACK.
    EXPECT_EQ(log, (std::vector<std::string>{"down 68", "down 32", "up 68", "down 16777238"}));
    // Leaving is the default action of the back key, so preventDefault() in the listener holds it
    // off.
    EXPECT_FALSE(rt.exitRequested());

    preventBack = false;
    // No keyUp came in between, yet this counts as a new press and reaches the listener again.
    h.keyDown(Keyboard::BACK);
    h.step();
    EXPECT_TRUE(rt.exitRequested());

    // Another dispatcher can take over the keys.
    auto replacement = std::make_shared<platform::EventDispatcher>();
    int seen = 0;
    replacement->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { ++seen; });
    // The replacement must be in place before the key is given; it then sees exactly the one press
    // that follows.
    rt.setKeyboardDispatcher(replacement);
    h.keyDown(Keyboard::UP);
    h.step();
    EXPECT_EQ(seen, 1);
}

TEST(Runtime, FingersAndTheMouseBecomeTouchesOnWhatTheyHit)
{
    HeadlessHarness h(400, 300); // stage points are twice the window's pixels
    auto left = std::make_shared<Quad>(100, 100);
    auto right = std::make_shared<Quad>(100, 100);
    right->setX(600);
    h.stage().addChild(left);
    h.stage().addChild(right);
    std::vector<std::string> log;
    // Builds a listener for one quad. The name is copied into it, while the log is shared by
    // reference so that both quads write to a single sequence.
    auto record = [&](const char* who) {
        return [&log, who](TouchEvent& e) {
            const auto& t = e.touches().front();
            // Every phase other than BEGAN and MOVED is logged as "ended", so a stationary touch
            // would show up here as a wrong entry.
            const char* phase = t.phase() == TouchPhase::BEGAN   ? "began"
                                : t.phase() == TouchPhase::MOVED ? "moved"
                                                                 : "ended";
            log.push_back(std::string(who) + " " + std::to_string(t.id()) + " " + phase + " " +
                          std::to_string(int(t.globalX())) + "," + std::to_string(int(t.globalY())));
        };
    };
    left->addEventListener<TouchEvent>(TouchEvent::TOUCH, record("left"));
    right->addEventListener<TouchEvent>(TouchEvent::TOUCH, record("right"));

    // The finger numbers 7 and 9 do not reach the listeners: touches are numbered 1 and 2 in the
    // order the fingers went down, and the mouse is 0. The two fingers overlap in time to show
    // that their events are not mixed up.
    h.touchBegin(7, {50, 50});
    h.touchBegin(9, {650, 40});
    h.touchMove(7, {60, 80});
    h.touchEnd(9, {650, 40});
    h.touchEnd(7, {60, 80});
    h.mouseDown({20, 30});
    // The point 300,300 lies outside the left quad, which covers 0 to 100, yet that quad gets the
    // move and the end: a touch stays with the object it began on.
    h.mouseMove({300, 300});
    h.mouseUp({300, 300});
    h.step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"left 1 began 50,50", "right 2 began 650,40", "left 1 moved 60,80",
                                        "right 2 ended 650,40", "left 1 ended 60,80", "left 0 began 20,30",
                                        "left 0 moved 300,300", "left 0 ended 300,300"}));
}

TEST(Runtime, ResizesAndClosingTheWindow)
{
    HeadlessHarness h;
    std::vector<std::pair<int, int>> sizes;
    h.stage().addEventListener<platform::ResizeEvent>(
        Event::RESIZE, [&](platform::ResizeEvent& e) { sizes.emplace_back(e.width(), e.height()); });
    h.resizeWindow(1000, 500);
    h.step();
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1000, 500}}));
    EXPECT_EQ(h.runtime().viewport(), (platform::Rectangle{0, 0, 1000, 500}))
        << "the viewport follows the window";
    // The stage stays 800 by 600 points while the window changes, so its far corner maps to the
    // window's far corner. The scales differ by axis: 1000 / 800 = 1.25 across and 500 / 600 =
    // 0.83 down.
    EXPECT_EQ(h.runtime().stageToWindow({800, 600}), (platform::Point{1000, 500}));
    EXPECT_FALSE(h.runtime().exitRequested());
    h.closeWindow();
    h.step();
    EXPECT_TRUE(h.runtime().exitRequested());
}

TEST(Runtime, RunKeepsToSixtyFramesASecondWhereTheRendererClaimsVsyncItDoesNotKeep)
{
    // SDL's software renderer takes the vsync flag and reports it, yet presents at once: without
    // pacing these frames would take a millisecond or so in all. The first frames measure, unpaced,
    // and one probe may come early. Only the lower bound is tested: a loaded machine is slower.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Keeps SDL from putting the window surface on screen through an accelerated renderer. Both
    // hints have to be set before the window and renderer are created, and are reset straight
    // afterwards so that other tests do not inherit them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    platform::RuntimeOptions options;
    // A tiny window keeps drawing cheap, so nearly all the time measured comes from pacing.
    options.window.width = 64;
    options.window.height = 48;
    platform::Runtime rt(std::move(options));
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    constexpr int PACED = 30;
    // WINDOW frames for measuring, 30 paced ones, and one spare for the probe that may come early.
    constexpr int FRAMES = static_cast<int>(platform::FramePacer::WINDOW) + PACED + 1;
    int frames = 0;
    rt.stage().addEventListener<platform::EnterFrameEvent>(Event::ENTER_FRAME,
                                                           [&](platform::EnterFrameEvent&) {
                                                               // Equality makes the request once, from inside the
                                                               // last frame. The count checked after run() shows
                                                               // that no further frame starts once exit is
                                                               // requested.
                                                               if (++frames == FRAMES) {
                                                                   rt.requestExit();
                                                               }
                                                           });
    const auto start = std::chrono::steady_clock::now();
    rt.run();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(frames, FRAMES);
    // Thirty paced frames have 29 full gaps between them: 29 * 1000 / 60 is about 483 ms.
    EXPECT_GE(spent.count(), (PACED - 1) * 1000.0 / 60.0);
}
