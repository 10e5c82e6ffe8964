/*
 * Keeps listeners in one list, in order of adding, and runs those that match an event's type.
 * dispatchEvent sets the target and hands over to invokeListeners, which walks a snapshot, so
 * listeners may change the list meanwhile. Removal and a running dispatch meet in the shared
 * entries: one sets the removed flag, the other checks it before each call.
 */
#include "platform/core/EventDispatcher.hpp"

#include <algorithm>
#include <utility>

namespace platform {

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener)
{
    // Ids count up and are not reused, so an old id cannot remove a later listener.
    const ListenerId id = _nextId++;
    _entries.push_back(std::make_shared<Entry>(Entry{id, std::string(type), std::move(listener)}));
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id)
{
    const auto it =
        std::find_if(_entries.begin(), _entries.end(), [id](const auto& e) { return e->id == id; });
    if (it == _entries.end()) {
        return false;
    }
    (*it)->removed = true;
    _entries.erase(it);
    return true;
}

void EventDispatcher::removeEventListeners(std::string_view type)
{
    std::erase_if(_entries, [type](const auto& e) {
        if (type.empty() || e->type == type) {
            // A dispatch in progress may still hold this entry in its snapshot; the flag is what
            // makes it skip the call.
            e->removed = true;
            return true;
        }
        return false;
    });
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    return std::any_of(_entries.begin(), _entries.end(), [type](const auto& e) { return e->type == type; });
}

void EventDispatcher::dispatchEvent(Event& event)
{
    event._target = this;
    invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(std::string type, bool bubbles)
{
    Event event(std::move(type), bubbles);
    dispatchEvent(event);
}

bool EventDispatcher::invokeListeners(Event& event)
{
    if (_entries.empty()) {
        return true;
    }
    // The snapshot keeps each entry (and its function) alive while it runs, even when the listener
    // removes itself; listeners added meanwhile are not in it.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : _entries) {
        if (e->type == event.type()) {
            snapshot.push_back(e);
        }
    }
    const auto alive = _life.watch();
    for (const auto& e : snapshot) {
        if (e->removed) {
            continue;
        }
        event._currentTarget = this;
        e->fn(event);
        // The listener may have destroyed this object, so no member is touched before this check;
        // the watch is a local and outlives it.
        if (!alive.alive()) {
            return false;
        }
        if (event._stoppedImmediately) {
            break;
        }
    }
    return true;
}

} // namespace platform
