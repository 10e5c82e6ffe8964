/*
 * Filters an event's fingers by target and phase, keeping the order in which the event holds them.
 */
#include "platform/display/TouchEvent.hpp"

namespace platform {

std::vector<Touch> TouchEvent::getTouches(const DisplayObject& object, std::optional<TouchPhase> phase) const
{
    std::vector<Touch> result;
    for (const auto& t : _touches) {
        if ((!phase || t.phase() == *phase) && t.isTouching(object)) {
            result.push_back(t);
        }
    }
    return result;
}

// Applies the same test as getTouches but stops at the first match. With several fingers on the
// object, the others are not reported, so callers following more than one need getTouches.
std::optional<Touch> TouchEvent::getTouch(const DisplayObject& object, std::optional<TouchPhase> phase) const
{
    for (const auto& t : _touches) {
        if ((!phase || t.phase() == *phase) && t.isTouching(object)) {
            return t;
        }
    }
    return std::nullopt;
}

} // namespace platform
