#pragma once

#include <string>
#include <utility>

namespace platform {

// A web view's report of a location: before it navigates there (Changing, which a listener
// may cancel) or after it has (Changed).
class WebLocationEvent final {
public:
    enum class Kind { Changing, Changed };

    WebLocationEvent(Kind kind, std::string location) : _kind(kind), _location(std::move(location)) {}

    Kind kind() const { return _kind; }
    const std::string& location() const { return _location; }

    // Cancels the navigation of a Changing report; a Changed report has nothing to cancel,
    // but records the call all the same.
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }
    // No later listener receives this report.
    void stopImmediatePropagation() { _propagationStopped = true; }
    bool isPropagationStopped() const { return _propagationStopped; }

private:
    Kind _kind;
    std::string _location;
    bool _defaultPrevented = false;
    bool _propagationStopped = false;
};

} // namespace platform
