#pragma once

#include <array>
#include <cstddef>

namespace platform {

// Holds the main loop to the display's rate. A renderer may say that presenting waits for the
// display's refresh and not do it (SDL's software renderer under a virtual X server, Mesa's
// software GL): the world, stepped once a frame, would then run too fast. So the pacer does not
// ask; it measures. A frame that starts as soon as the one before has presented shows the truth:
// held by the display, it lasts a whole period however little work it does. While such frames
// last a period, the pacer leaves the loop alone; otherwise it has each frame start a period
// after the one before, on a steady grid (a frame that ran late starts the grid afresh, without
// catching up), and lets one frame in PROBE_EVERY start at once to measure again.
class FramePacer final {
public:
    // Frames a second when the display does not say: most displays refresh 60 times a second.
    static constexpr int DEFAULT_RATE = 60;
    // How far short of the period a frame held by the display may measure, milliseconds: the
    // jitter of waking up after presenting (the display's rate itself is known).
    static constexpr double HELD_TOLERANCE_MS = 0.5;
    // The measuring frames whose median length tells whether presenting waits.
    static constexpr std::size_t WINDOW = 15;
    // While pacing, one frame in this many starts without waiting, to measure.
    static constexpr int PROBE_EVERY = 60;

    // rate: the display's refresh rate in frames a second, 0 when unknown.
    explicit FramePacer(int rate);

    // Milliseconds from one frame's start to the next one's.
    double periodMs() const { return _periodMs; }
    // A frame ran from startMs to endMs (presenting included, milliseconds on one steady clock).
    // Returns the milliseconds to wait before the next frame starts (0: start it now).
    double frameDone(double startMs, double endMs);
    // True while the measuring frames show presenting holding them to the display's period.
    bool presentWaits() const { return _presentWaits; }

private:
    double _periodMs;
    // Lengths of the last frames that started right after the frame before presented.
    std::array<double, WINDOW> _lengths{};
    std::size_t _measured = 0;
    bool _presentWaits = false;
    // Whether the frame being measured started right after the one before.
    bool _startedAtOnce = true;
    int _paced = 0;
    // When the frame just done was due to start; negative before the first frame.
    double _due = -1.0;
};

} // namespace platform
