#pragma once

#include <string>
#include <string_view>

namespace platform {

class EventDispatcher;

// An event: a type name and the flags that listeners use to stop it or cancel its default action.
// Subclasses carry the data of their kind (touches, keys, elapsed time).
class Event {
public:
    // Types used across the platform layer.
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";
    // The app gained or lost the foreground (the window's focus).
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    // The object the event was dispatched on, and the one whose listeners run now. Both are valid
    // only during the dispatch.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    // No listener on a further object (bubbling) receives the event; the current object's remaining
    // listeners still do.
    void stopPropagation() { _stopped = true; }
    // No further listener at all receives the event.
    void stopImmediatePropagation()
    {
        _stopped = true;
        _stoppedImmediately = true;
    }
    // Cancels the default action of a cancelable event (the hardware back key leaving the app).
    void preventDefault()
    {
        if (_cancelable) {
            _defaultPrevented = true;
        }
    }
    bool isDefaultPrevented() const { return _defaultPrevented; }
    bool propagationStopped() const { return _stopped; }
    bool immediatePropagationStopped() const { return _stoppedImmediately; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    bool _cancelable;
    bool _stopped = false;
    bool _stoppedImmediately = false;
    bool _defaultPrevented = false;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

} // namespace platform
