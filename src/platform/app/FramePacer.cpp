#include "platform/app/FramePacer.hpp"

#include <algorithm>

namespace platform {

FramePacer::FramePacer(int rate) : _periodMs(1000.0 / (rate > 0 ? rate : DEFAULT_RATE))
{
}

double FramePacer::frameDone(double startMs, double endMs)
{
    if (_startedAtOnce) {
        _lengths[_measured % WINDOW] = std::max(0.0, endMs - startMs);
        ++_measured;
        if (_measured >= WINDOW) {
            std::array<double, WINDOW> sorted = _lengths;
            std::nth_element(sorted.begin(), sorted.begin() + WINDOW / 2, sorted.end());
            _presentWaits = sorted[WINDOW / 2] >= _periodMs - HELD_TOLERANCE_MS;
        }
    }
    if (_due < 0.0) {
        _due = startMs;
    }
    _due += _periodMs;
    double wait = 0.0;
    if (_measured < WINDOW || _presentWaits || _due <= endMs) {
        // Still measuring, held by the display, or late already: the next frame starts now, and
        // the grid with it.
        _due = endMs;
    } else if (++_paced % PROBE_EVERY != 0) {
        wait = _due - endMs;
    }
    // A probe starts now but keeps the grid: the frame after it waits for its own slot.
    _startedAtOnce = wait <= 0.0;
    return wait;
}

} // namespace platform
