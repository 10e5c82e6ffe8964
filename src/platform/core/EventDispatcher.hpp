#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/LifeToken.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// Identifies one added listener; std::function cannot be compared, so removal goes by this id.
using ListenerId = std::uint64_t;

// Holds listeners by event type and calls them in the order they were added.
// A listener added during a dispatch is first called by the next dispatch; one removed during a
// dispatch is not called after its removal. A listener may destroy the dispatcher itself: the
// dispatch then ends without touching it again.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(std::string_view type, Listener listener);

    // A listener for one event class: it receives the event as E, and events of the type that are
    // not of that class are passed by.
    template <class E, class F>
    requires(!std::is_same_v<E, Event> && std::is_base_of_v<Event, E>) ListenerId
        addEventListener(std::string_view type, F listener)
    {
        return addEventListener(type, [fn = std::move(listener)](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) {
                fn(*typed);
            }
        });
    }

    // Removes one listener; false when the id is unknown (already removed).
    bool removeEventListener(ListenerId id);
    // Removes every listener of a type, or every listener at all when type is empty.
    void removeEventListeners(std::string_view type = {});
    bool hasEventListener(std::string_view type) const;

    // Dispatches the event on this object: sets its target and calls the listeners. Display objects
    // override it to let bubbling events climb to their parents.
    virtual void dispatchEvent(Event& event);

    // Dispatches a plain Event of the given type.
    void dispatchEventWith(std::string type, bool bubbles = false);

protected:
    // Calls this object's listeners for the event as its current target. Returns false when a
    // listener destroyed this object.
    bool invokeListeners(Event& event);
    static void setTarget(Event& event, EventDispatcher* target) { event._target = target; }

private:
    struct Entry {
        ListenerId id;
        std::string type;
        Listener fn;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _nextId = 1;
    LifeToken _life;
};

} // namespace platform
