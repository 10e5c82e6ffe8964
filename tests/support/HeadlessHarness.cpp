/*
 * Turns a test's calls into SDL events and frames of a headless runtime. Keys, fingers, the mouse
 * and the close request are only queued here, so they take effect in a later step, and several
 * calls before one step reach the same frame. Stage points are converted to window pixels before
 * they go into an event. Pixel reads and PNG files show the last frame drawn.
 */
#include "HeadlessHarness.hpp"

#include "doubles/app/HeadlessOptions.hpp"
#include "platform/app/Backend.hpp"
#include "platform/app/HeadlessBackend.hpp"
#include "platform/app/SdlKeys.hpp"

#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace platform::test {

// headlessOptions fills in _clock while the runtime is being built. _clock must stay declared
// before _runtime, or its null default would overwrite the pointer afterwards.
HeadlessHarness::HeadlessHarness(int width, int height) : _runtime(headlessOptions(_clock, width, height))
{
    // Events left over from an earlier runtime in the same process must not leak into this one.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void HeadlessHarness::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees its own time.
        clock().advance(FRAME_MS);
        _runtime.step();
    }
}

void HeadlessHarness::stepFor(double seconds)
{
    const double end = clock().now() + seconds * 1000.0;
    // The small slack absorbs rounding in the summed frame times, so that one second runs 60
    // frames and not 61. A part frame is rounded up: 0.02 s runs two frames.
    while (clock().now() + 1e-9 < end) {
        step();
    }
}

void HeadlessHarness::pushKey(std::uint32_t type, std::uint32_t keyCode, bool repeat)
{
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(_runtime.backend().window());
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = SdlKeys::toSdl(keyCode);
    // The scancode is looked up from the key symbol, so the symbol must be set first.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

void HeadlessHarness::keyDown(std::uint32_t keyCode)
{
    pushKey(SDL_KEYDOWN, keyCode);
}

void HeadlessHarness::keyUp(std::uint32_t keyCode)
{
    pushKey(SDL_KEYUP, keyCode);
}

void HeadlessHarness::keyRepeat(std::uint32_t keyCode)
{
    pushKey(SDL_KEYDOWN, keyCode, true);
}

void HeadlessHarness::pushFinger(std::uint32_t type, int finger, Point stagePoint)
{
    const Point px = _runtime.stageToWindow(stagePoint);
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window: pixel 400 of 800 is sent as 0.5.
    e.tfinger.x = static_cast<float>(px.x / width());
    e.tfinger.y = static_cast<float>(px.y / height());
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    e.tfinger.windowID = SDL_GetWindowID(_runtime.backend().window());
    SDL_PushEvent(&e);
}

void HeadlessHarness::touchBegin(int finger, Point stagePoint)
{
    pushFinger(SDL_FINGERDOWN, finger, stagePoint);
}

void HeadlessHarness::touchMove(int finger, Point stagePoint)
{
    pushFinger(SDL_FINGERMOTION, finger, stagePoint);
}

void HeadlessHarness::touchEnd(int finger, Point stagePoint)
{
    pushFinger(SDL_FINGERUP, finger, stagePoint);
}

void HeadlessHarness::pushMouse(std::uint32_t type, Point stagePoint)
{
    const Point px = _runtime.stageToWindow(stagePoint);
    const int x = static_cast<int>(std::lround(px.x));
    const int y = static_cast<int>(std::lround(px.y));
    SDL_Event e{};
    e.type = type;
    // Motion and button events fill different members of the SDL_Event union. A move reports the
    // left button as held, as in a drag.
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(_runtime.backend().window());
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = SDL_GetWindowID(_runtime.backend().window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void HeadlessHarness::mouseDown(Point stagePoint)
{
    pushMouse(SDL_MOUSEBUTTONDOWN, stagePoint);
}

void HeadlessHarness::mouseMove(Point stagePoint)
{
    pushMouse(SDL_MOUSEMOTION, stagePoint);
}

void HeadlessHarness::mouseUp(Point stagePoint)
{
    pushMouse(SDL_MOUSEBUTTONUP, stagePoint);
}

void HeadlessHarness::resizeWindow(int width, int height)
{
    // The reference cast throws std::bad_cast if the runtime has some other backend.
    auto& backend = dynamic_cast<HeadlessBackend&>(_runtime.backend());
    backend.resize(width, height);
}

void HeadlessHarness::closeWindow()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

std::uint32_t HeadlessHarness::pixel(int x, int y)
{
    // Each call reads the whole frame, so loops over many pixels should take pixels() once
    // instead. Pixels lie row by row: at width 800, (3, 2) is index 1603.
    const auto all = pixels();
    const int w = width();
    if (x < 0 || y < 0 || x >= w || y >= height()) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the window");
    }
    return all[static_cast<std::size_t>(y) * w + x];
}

void HeadlessHarness::savePng(const std::string& path)
{
    auto all = pixels();
    // The surface borrows the vector's memory without copying it, so all must outlive it. A row is
    // four bytes per pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(all.data(), width(), height(), 32, width() * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw std::runtime_error("cannot save \"" + path + "\": " + SDL_GetError());
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is checked, so that the throw below doesn't leak the surface.
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("cannot save \"" + path + "\": " + IMG_GetError());
    }
}

} // namespace platform::test
