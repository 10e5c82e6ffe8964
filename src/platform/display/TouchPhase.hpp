#pragma once

namespace platform {

// The stage a finger (or the mouse, as one finger) is at.
enum class TouchPhase {
    BEGAN,      // the finger went down
    MOVED,      // it moved while down
    STATIONARY, // it stays down without moving while another finger changes
    ENDED,      // it went up
};

} // namespace platform
