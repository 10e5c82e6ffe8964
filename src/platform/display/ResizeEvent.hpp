#pragma once

#include "platform/core/Event.hpp"

namespace platform {

// Sent to the stage when the window changes size.
class ResizeEvent final : public Event {
public:
    // width, height: the window's new size in pixels.
    ResizeEvent(int width, int height) : Event(std::string(RESIZE)), _width(width), _height(height) {}

    int width() const { return _width; }
    int height() const { return _height; }

private:
    int _width;
    int _height;
};

} // namespace platform
