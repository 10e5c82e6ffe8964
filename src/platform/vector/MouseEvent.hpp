#pragma once

#include "platform/core/Event.hpp"

#include <string>
#include <string_view>

namespace platform::vector {

class DisplayObject;

// A pointer event of the vector layer. It bubbles from the object under the pointer up to the
// stage.
class MouseEvent final : public Event {
public:
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view CLICK = "click";

    // stageX, stageY: the pointer in stage pixels (the window's pixels).
    MouseEvent(std::string_view type, double stageX, double stageY)
        : Event(std::string(type), true), _stageX(stageX), _stageY(stageY)
    {
    }

    double stageX() const { return _stageX; }
    double stageY() const { return _stageY; }

    // The display object whose listeners run now (the current target), null outside a dispatch.
    DisplayObject* currentObject() const;
    // The display object under the pointer that the event was dispatched on.
    DisplayObject* targetObject() const;

private:
    double _stageX;
    double _stageY;
};

} // namespace platform::vector
