#pragma once

#include "platform/core/Event.hpp"
#include "platform/display/Touch.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class DisplayObject;

// A change of one or more fingers, dispatched on the object each finger went down on and
// bubbling up through its parents.
class TouchEvent final : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(std::vector<Touch> touches)
        : Event(std::string(TOUCH), true), _touches(std::move(touches))
    {
    }

    // Every finger of the event.
    const std::vector<Touch>& touches() const { return _touches; }
    // The fingers whose target is object or inside it, in an optional phase.
    std::vector<Touch> getTouches(const DisplayObject& object,
                                  std::optional<TouchPhase> phase = std::nullopt) const;
    // The first of those, if any.
    std::optional<Touch> getTouch(const DisplayObject& object,
                                  std::optional<TouchPhase> phase = std::nullopt) const;

private:
    std::vector<Touch> _touches;
};

} // namespace platform
