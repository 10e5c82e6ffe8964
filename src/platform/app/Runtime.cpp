/*
 * Runs the frame loop and routes SDL's input into it. run repeats step and sleeps for as long as
 * FramePacer says; step takes the elapsed time from the clock, drains SDL's queue through
 * pumpInput and handle, advances timers, tweens, layers and stage, then draws and presents. An
 * event goes to the layers first, and only one that no layer claims becomes a key event or a
 * touch. Loops over the layers walk a copy of the list, so a callback may add or remove layers,
 * and a removed layer stays alive until the loop ends.
 */
#include "platform/app/Runtime.hpp"

#include "platform/app/Backend.hpp"
#include "platform/app/FramePacer.hpp"
#include "platform/app/HeadlessBackend.hpp"
#include "platform/app/RuntimeLayer.hpp"
#include "platform/app/SdlKeys.hpp"
#include "platform/app/SdlWindowBackend.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/ResizeEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchProcessor.hpp"
#include "platform/tween/Tweener.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

namespace platform {

namespace {

// Milliseconds on SDL's steady high-resolution counter.
double steadyMs()
{
    // Separate from the runtime's own clock, which the caller may supply and drive by hand: pacing
    // has to measure real time.
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

Runtime::Runtime(RuntimeOptions options) : _clock(std::move(options.clock))
{
    if (!_clock) {
        _clock = std::make_unique<RealClock>();
    }
    if (options.headless) {
        _backend = std::make_unique<HeadlessBackend>(options.window.width, options.window.height);
    } else {
        _backend = std::make_unique<SdlWindowBackend>(options.window);
    }
    // The clock must exist before the scheduler and tweener that are built on it. It is the first
    // member declared, so it is also destroyed last.
    _scheduler = std::make_unique<Scheduler>(*_clock);
    _tweens = std::make_unique<Tweener>(*_clock);
    _juggler = std::make_shared<Juggler>();
    _stage = std::make_shared<Stage>(options.stageWidth, options.stageHeight);
    _touches = std::make_unique<TouchProcessor>(_stage);
    _keyboard = std::make_shared<EventDispatcher>();
    _application = std::make_unique<EventDispatcher>();
    // Makes the first step count from here, so the time spent opening the window is not passed on
    // as elapsed time.
    _lastFrameMs = _clock->now();
}

Runtime::~Runtime()
{
    // The display tree goes before the renderer, and both before SDL's video.
    _layers.clear();
    if (_stage) {
        // stagePtr hands out shared ownership, so the reset below need not destroy the stage.
        // Emptying it first detaches its children while the renderer still exists.
        _stage->removeChildren(true);
    }
    _stage.reset();
    _tweens.reset();
    _scheduler.reset();
    _backend.reset();
}

double Runtime::now() const
{
    return _clock->now();
}

void Runtime::setKeyboardDispatcher(std::shared_ptr<EventDispatcher> dispatcher)
{
    // Null is ignored, so keyboard() and the key handling can dereference the dispatcher without a
    // check.
    if (dispatcher) {
        _keyboard = std::move(dispatcher);
    }
}

Renderer& Runtime::renderer()
{
    return _backend->renderer();
}

Rectangle Runtime::viewport() const
{
    if (_viewport) {
        return *_viewport;
    }
    return {0.0, 0.0, static_cast<double>(_backend->outputWidth()),
            static_cast<double>(_backend->outputHeight())};
}

void Runtime::setViewport(const Rectangle& pixels)
{
    _viewport = pixels;
}

void Runtime::resetViewport()
{
    _viewport.reset();
}

Point Runtime::windowToStage(Point pixels) const
{
    const Rectangle vp = viewport();
    // An empty viewport would mean dividing by zero, so the point is returned unchanged.
    if (vp.isEmpty()) {
        return pixels;
    }
    // With a viewport at x 100, 800 wide, and a stage 400 wide, pixel 500 becomes (500 - 100) *
    // 400 / 800 = 200.
    return {(pixels.x - vp.x) * _stage->stageWidth() / vp.width,
            (pixels.y - vp.y) * _stage->stageHeight() / vp.height};
}

Point Runtime::stageToWindow(Point stagePoint) const
{
    return _stage->stageToViewport(viewport()).transform(stagePoint);
}

void Runtime::addLayer(std::shared_ptr<RuntimeLayer> layer)
{
    // Null is dropped, since the loops call each layer unchecked. Duplicates are kept: a layer
    // added twice runs twice a frame.
    if (layer) {
        _layers.push_back(std::move(layer));
    }
}

void Runtime::removeLayer(const RuntimeLayer& layer)
{
    // Compares addresses and removes each matching entry; a layer that is not in the list changes
    // nothing.
    std::erase_if(_layers, [&layer](const auto& l) { return l.get() == &layer; });
}

void Runtime::step()
{
    const double now = _clock->now();
    // Milliseconds become seconds: from 1000 to 1016 gives 0.016. A clock that went back gives 0
    // instead of a negative step; a long stall is passed on whole.
    _lastElapsed = std::max(0.0, now - _lastFrameMs) / 1000.0;
    _lastFrameMs = now;

    pumpInput();
    for (const auto& layer : std::vector(_layers)) {
        layer->pumpEvents();
    }
    _scheduler->update();
    _tweens->update();
    // Copied after the timers and tweens, so a layer they add joins this frame. The same copy
    // serves the drawing below: a layer added during enterFrame is first drawn in the next frame,
    // after its own enterFrame.
    const auto layers = _layers;
    for (const auto& layer : layers) {
        layer->enterFrame(_lastElapsed);
    }
    _stage->advanceTime(_lastElapsed);
    _juggler->advanceTime(_lastElapsed);

    Renderer& r = _backend->renderer();
    _stage->draw(r, viewport());
    for (const auto& layer : layers) {
        layer->draw(r);
    }
    r.flush();
    _backend->present();
    ++_frames;
}

void Runtime::run()
{
    FramePacer pacer(_backend->refreshRate());
    // An exit requested during a step lets that frame finish and skips the wait after it. The flag
    // is not cleared again, so a later run returns without a frame.
    while (!_exitRequested) {
        const double start = steadyMs();
        step();
        // The end time is taken after presenting, as the pacer needs. Once it paces at 60 frames a
        // second, a frame that starts on its slot and takes 4 ms waits about 12.7 ms.
        const double wait = pacer.frameDone(start, steadyMs());
        if (wait > 0.0 && !_exitRequested) {
            // Slept, not spun: the time waited is the process's own CPU saved.
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
        }
    }
}

void Runtime::pumpInput()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
}

// Maps SDL's 64-bit finger ids to small touch ids, counting from 1 because 0 is the mouse. handle
// erases the entry when the finger lifts, so the same SDL id gets a fresh number the next time it
// touches.
int Runtime::fingerId(std::int64_t sdlFinger)
{
    const auto it = _fingers.find(sdlFinger);
    if (it != _fingers.end()) {
        return it->second;
    }
    const int id = _nextFinger++;
    _fingers.emplace(sdlFinger, id);
    return id;
}

void Runtime::handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT) {
        _exitRequested = true;
        return;
    }
    // There is no return in this block: window events go on to the layers as well.
    if (event.type == SDL_WINDOWEVENT) {
        // Shown again, resized, exposed: the window's pixels are no longer known to be the last frame's.
        _backend->renderer().forgetShownFrame();
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            windowResized();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Fingers and buttons held when the window lost the focus will never be seen going up.
            _touches->cancelAll(now());
            _mouseDown = false;
            _application->dispatchEventWith(std::string(Event::DEACTIVATE));
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            _application->dispatchEventWith(std::string(Event::ACTIVATE));
        }
    }
    const auto layers = _layers;
    for (const auto& layer : layers) {
        // The first layer to return true claims the event; later layers and the key and touch
        // handling below do not see it.
        if (layer->handleEvent(event)) {
            return;
        }
    }
    const double time = now();
    // Mouse positions are in window units, which differ from drawing pixels on dense screens.
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(_backend->window(), &ww, &wh);
    // On a dense screen with a window 640 units wide and 1280 pixels of output, the factor is 2
    // and a mouse x of 100 becomes pixel 200. A size of 0 falls back to a factor of 1.
    const double mx = ww > 0 ? static_cast<double>(_backend->outputWidth()) / ww : 1.0;
    const double my = wh > 0 ? static_cast<double>(_backend->outputHeight()) / wh : 1.0;
    auto mouse = [&](int x, int y) { return windowToStage({x * mx, y * my}); };
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is dropped, so a held key gives listeners a single key-down.
        if (event.key.repeat != 0) {
            return;
        }
        const std::uint32_t code = SdlKeys::toKeyCode(event.key.keysym.sym);
        if (code == Keyboard::UNKNOWN) {
            return;
        }
        const bool down = event.type == SDL_KEYDOWN;
        KeyboardEvent key(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, code);
        // This copy keeps the dispatcher alive if a listener replaces it through
        // setKeyboardDispatcher while the event is being dispatched.
        const auto target = _keyboard;
        target->dispatchEvent(key);
        // Tested after the dispatch, because listeners must have had their chance to call
        // preventDefault.
        if (down && code == Keyboard::BACK && !key.isDefaultPrevented()) {
            _exitRequested = true;
        }
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a finger as a mouse, marked SDL_TOUCH_MOUSEID. Those events are
        // skipped, or one finger would make two touches.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            _mouseDown = true;
            _touches->begin(0, mouse(event.button.x, event.button.y), time);
        }
        return;
    case SDL_MOUSEMOTION:
        // Without a press there is no touch to move, so hovering is ignored. Losing the focus
        // clears the flag too, which keeps a cancelled press from being moved or ended later.
        if (event.motion.which != SDL_TOUCH_MOUSEID && _mouseDown) {
            _touches->move(0, mouse(event.motion.x, event.motion.y), time);
        }
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && _mouseDown) {
            _mouseDown = false;
            _touches->end(0, mouse(event.button.x, event.button.y), time);
        }
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, so they are scaled by the output
        // size directly, without the mouse factors.
        const Point pixels{static_cast<double>(event.tfinger.x) * _backend->outputWidth(),
                           static_cast<double>(event.tfinger.y) * _backend->outputHeight()};
        const Point p = windowToStage(pixels);
        const int id = fingerId(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            _touches->begin(id, p, time);
        } else if (event.type == SDL_FINGERMOTION) {
            _touches->move(id, p, time);
        } else {
            _touches->end(id, p, time);
            // Erased only after the touch has ended under its id.
            _fingers.erase(event.tfinger.fingerId);
        }
        return;
    }
    default:
        return;
    }
}

// Tells the layers before the stage's listeners, in output pixels, not window units. A viewport
// fixed by setViewport stays as it is; otherwise viewport() already gives the new size here.
void Runtime::windowResized()
{
    const int w = _backend->outputWidth();
    const int h = _backend->outputHeight();
    for (const auto& layer : std::vector(_layers)) {
        layer->windowResized(w, h);
    }
    ResizeEvent resize(w, h);
    _stage->dispatchEvent(resize);
}

} // namespace platform
