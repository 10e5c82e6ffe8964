#pragma once

#include "platform/core/Event.hpp"

#include <string>
#include <string_view>

namespace platform {

// The close of an alert dialog: which button closed it, or none when it was dismissed.
class AlertEvent final : public Event {
public:
    static constexpr std::string_view CLOSE = "close";
    // The index of a dismissal without a button (Escape on a cancelable dialog).
    static constexpr int DISMISSED = -1;

    // buttonIndex: 0 for the close button, 1 and up for the further labels in their order,
    // DISMISSED for a dismissal.
    AlertEvent(int buttonIndex, std::string label)
        : Event(std::string(CLOSE)), _buttonIndex(buttonIndex), _label(std::move(label))
    {
    }

    int buttonIndex() const { return _buttonIndex; }
    // The pressed button's label; empty for a dismissal.
    const std::string& label() const { return _label; }

private:
    int _buttonIndex;
    std::string _label;
};

} // namespace platform
