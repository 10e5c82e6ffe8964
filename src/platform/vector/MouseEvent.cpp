/*
 * Narrows the event's targets to display objects; dynamic_cast yields null for a target of another
 * kind.
 */
#include "platform/vector/MouseEvent.hpp"

#include "platform/vector/DisplayObject.hpp"

namespace platform::vector {

DisplayObject* MouseEvent::currentObject() const
{
    return dynamic_cast<DisplayObject*>(currentTarget());
}

DisplayObject* MouseEvent::targetObject() const
{
    return dynamic_cast<DisplayObject*>(target());
}

} // namespace platform::vector
