#pragma once

#include "platform/core/Event.hpp"

namespace platform {

// Sent once a frame to every display object on the stage that listens for Event::ENTER_FRAME.
class EnterFrameEvent final : public Event {
public:
    // passedTime: seconds since the previous frame.
    explicit EnterFrameEvent(double passedTime) : Event(std::string(ENTER_FRAME)), _passedTime(passedTime) {}

    // Seconds since the previous frame.
    double passedTime() const { return _passedTime; }

private:
    double _passedTime;
};

} // namespace platform
