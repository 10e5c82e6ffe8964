/*
 * Stores the type and flags; a new event starts unstopped and without targets.
 */
#include "platform/core/Event.hpp"

#include <utility>

namespace platform {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable)
{
}

} // namespace platform
