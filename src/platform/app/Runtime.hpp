#pragma once

#include "platform/app/RuntimeOptions.hpp"
#include "platform/core/LifeToken.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

union SDL_Event;

namespace platform {

class Backend;
class Clock;
class EventDispatcher;
class Renderer;
class RuntimeLayer;
class Scheduler;
class Stage;
class TouchProcessor;
class Tweener;

// The composition root of the platform layer: it owns the clock, the timeouts and timers, the
// tweens, the animation clock, the GPU stage, the input state and the window, and runs the frames.
// The app makes one with a window and a real clock, the tests one headless with a clock that they
// drive themselves; nothing reaches it through a global. One frame (step):
//   1. input: window events, keys (to the keyboard dispatcher), mouse and fingers (to touches),
//      then the layers' own events (pumpEvents);
//   2. due timeouts and timers;  3. tweens;  4. the layers' per-frame hooks;
//   5. the stage's ENTER_FRAME with the elapsed seconds, then the animation clock;
//   6. draw the stage stretched to the viewport, then the layers;  7. present (vsync).
class Runtime final {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Clock& clock() { return *_clock; }
    // Milliseconds since the runtime started.
    double now() const;

    Scheduler& scheduler() { return *_scheduler; }
    Tweener& tweens() { return *_tweens; }
    // The shared animation clock; pause it to stop every clip.
    Juggler& juggler() { return *_juggler; }
    Stage& stage() { return *_stage; }
    const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
    TouchProcessor& touches() { return *_touches; }

    // Where key-down and key-up events (KeyboardEvent) are dispatched; a plain dispatcher until
    // another one (the vector layer's stage) takes its place. The default action of the back key,
    // leaving the app, runs unless a listener calls preventDefault.
    EventDispatcher& keyboard() { return *_keyboard; }
    void setKeyboardDispatcher(std::shared_ptr<EventDispatcher> dispatcher);

    // The application itself: Event::ACTIVATE when the window gains the focus, Event::DEACTIVATE
    // when it loses it, dispatched in the input phase.
    EventDispatcher& application() { return *_application; }

    Backend& backend() { return *_backend; }
    Renderer& renderer();

    // The pixels of the window that the stage is stretched to. It follows the window's size until
    // set; resetViewport makes it follow again.
    Rectangle viewport() const;
    void setViewport(const Rectangle& pixels);
    void resetViewport();
    // From window pixels to stage points, through the viewport.
    Point windowToStage(Point pixels) const;
    Point stageToWindow(Point stagePoint) const;

    // Layers run in the order added, after the GPU layer's input and before its frame.
    void addLayer(std::shared_ptr<RuntimeLayer> layer);
    void removeLayer(const RuntimeLayer& layer);

    // Runs one frame.
    void step();
    // Runs frames until exit is requested (the window closed, the back key unhandled).
    void run();
    void requestExit() { _exitRequested = true; }
    bool exitRequested() const { return _exitRequested; }
    // Ends when the runtime is destroyed, for what may outlive it.
    LifeToken::Watch watch() const { return _life.watch(); }

    // Frames run so far.
    std::uint64_t frameCount() const { return _frames; }
    // Seconds that the last frame passed on.
    double lastElapsed() const { return _lastElapsed; }

private:
    void pumpInput();
    void handle(const SDL_Event& event);
    void windowResized();
    int fingerId(std::int64_t sdlFinger);

    std::unique_ptr<Clock> _clock;
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<Tweener> _tweens;
    std::shared_ptr<Juggler> _juggler;
    std::shared_ptr<Stage> _stage;
    std::unique_ptr<TouchProcessor> _touches;
    std::shared_ptr<EventDispatcher> _keyboard;
    std::unique_ptr<EventDispatcher> _application;
    std::vector<std::shared_ptr<RuntimeLayer>> _layers;
    std::optional<Rectangle> _viewport;
    std::map<std::int64_t, int> _fingers;
    int _nextFinger = 1;
    bool _mouseDown = false;
    bool _exitRequested = false;
    double _lastFrameMs = 0.0;
    double _lastElapsed = 0.0;
    std::uint64_t _frames = 0;
    LifeToken _life;
};

} // namespace platform
