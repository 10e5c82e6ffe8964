/*
 * Answers questions about one finger's stored stage positions and target, converting points
 * through the asked object's transform at the time of the call.
 */
#include "platform/display/Touch.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace platform {

Point Touch::getLocation(const DisplayObject* space) const
{
    return space ? space->globalToLocal(_global) : _global;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const
{
    return space ? space->globalToLocal(_previous) : _previous;
}

Point Touch::getMovement(const DisplayObject* space) const
{
    // Both points are converted before subtracting, so the object's own position cancels out while
    // its scale and rotation still count. In a space scaled by 2, a finger going from stage x 110
    // to 120 moves 5.
    const Point now = getLocation(space);
    const Point before = getPreviousLocation(space);
    return {now.x - before.x, now.y - before.y};
}

bool Touch::isTouching(const DisplayObject& object) const
{
    // The shared pointer keeps the target alive during the test; a target already gone touches
    // nothing.
    const auto t = target();
    if (!t) {
        return false;
    }
    if (t.get() == &object) {
        return true;
    }
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    return container != nullptr && container->contains(*t);
}

} // namespace platform
