/*
 * Passes frame time on to a list of weakly held objects. Removal just empties an entry, and
 * advanceTime drops the empty ones after its loop, so positions hold while objects add or remove
 * others.
 */
#include "platform/display/Juggler.hpp"

#include <algorithm>

namespace platform {

void Juggler::add(const std::shared_ptr<Animatable>& object)
{
    if (object && !contains(*object)) {
        _objects.push_back({object, object.get()});
    }
}

void Juggler::remove(const Animatable& object)
{
    for (auto& e : _objects) {
        if (e.key == &object) {
            // Cleared in place so that an advance under way keeps its positions.
            e.object.reset();
            // Without this, the entry would keep matching an address that no longer belongs to it.
            e.key = nullptr;
        }
    }
}

bool Juggler::contains(const Animatable& object) const
{
    return std::any_of(_objects.begin(), _objects.end(),
                       [&object](const Entry& e) { return e.key == &object && !e.object.expired(); });
}

void Juggler::purge()
{
    for (auto& e : _objects) {
        e.object.reset();
        e.key = nullptr;
    }
}

std::size_t Juggler::size() const
{
    return static_cast<std::size_t>(
        std::count_if(_objects.begin(), _objects.end(), [](const Entry& e) { return !e.object.expired(); }));
}

void Juggler::advanceTime(double seconds)
{
    if (_paused) {
        return;
    }
    _elapsed += seconds;
    // Objects added from here on lie beyond count and wait for the next advance. The loop uses
    // indices because an addition may reallocate the vector.
    const std::size_t count = _objects.size();
    for (std::size_t i = 0; i < count && i < _objects.size(); ++i) {
        // The lock keeps the object alive during its own call, even if that call releases its last
        // other owner.
        if (auto object = _objects[i].object.lock()) {
            object->advanceTime(seconds);
        }
    }
    std::erase_if(_objects, [](const Entry& e) { return e.object.expired(); });
}

} // namespace platform
