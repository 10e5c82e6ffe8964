#pragma once

#include "doubles/core/ManualClock.hpp"
#include "platform/app/Backend.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Stage.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::test {

// Boots a Runtime headless (offscreen window, software renderer, manual clock) and drives it as a
// user would: frames of 1/60 s, keys, fingers and the mouse. Input goes through SDL's event queue
// and is handled in the input phase of the next frame, as on a real machine.
class HeadlessHarness final {
public:
    // Milliseconds of one frame.
    static constexpr double FRAME_MS = 1000.0 / 60.0;

    // width, height: the offscreen window's pixels.
    explicit HeadlessHarness(int width = 800, int height = 600);

    Runtime& runtime() { return _runtime; }
    Stage& stage() { return _runtime.stage(); }
    ManualClock& clock() { return *_clock; }

    // Moves the clock by one frame and runs the frame, frames times.
    void step(int frames = 1);
    // Runs frames until at least seconds have passed.
    void stepFor(double seconds);

    // Keyboard codes (platform::Keyboard).
    void keyDown(std::uint32_t keyCode);
    void keyUp(std::uint32_t keyCode);
    // A further key-down of a held key, as the system's auto-repeat sends it.
    void keyRepeat(std::uint32_t keyCode);
    // Fingers by number (1 and up), at stage points.
    void touchBegin(int finger, Point stagePoint);
    void touchMove(int finger, Point stagePoint);
    void touchEnd(int finger, Point stagePoint);
    // The left mouse button, at stage points.
    void mouseDown(Point stagePoint);
    void mouseMove(Point stagePoint);
    void mouseUp(Point stagePoint);
    // Resizes the window as a user would.
    void resizeWindow(int width, int height);
    // Asks the app to close, as the window's close button does.
    void closeWindow();

    // The last frame's pixel at window pixel (x, y), 0xAARRGGBB.
    std::uint32_t pixel(int x, int y);
    std::vector<std::uint32_t> pixels() { return _runtime.backend().readPixels(); }
    int width() { return _runtime.backend().outputWidth(); }
    int height() { return _runtime.backend().outputHeight(); }
    // Saves the last frame as a PNG; throws std::runtime_error naming the file on failure.
    void savePng(const std::string& path);

private:
    void pushKey(std::uint32_t type, std::uint32_t keyCode, bool repeat = false);
    void pushFinger(std::uint32_t type, int finger, Point stagePoint);
    void pushMouse(std::uint32_t type, Point stagePoint);

    // The runtime's clock, which it owns; set before the runtime is made.
    ManualClock* _clock = nullptr;
    Runtime _runtime;
};

} // namespace platform::test
