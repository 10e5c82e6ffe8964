#pragma once

#include "platform/services/AlertEvent.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// What an alert dialog shows.
struct AlertRequest {
    std::string message;
    std::string title;
    std::string closeLabel = "OK";
    // Labels of further buttons after the close button; empty: none.
    std::vector<std::string> otherLabels;
    // Whether the dialog may be closed without a button (Escape).
    bool cancelable = false;
};

// The native alert dialog: a box over everything in the window, with a title, a message and
// buttons. show returns at once; the frame loop runs on while the dialog is up, and its close
// reaches the handler between frames, once. Main thread only.
class Alert {
public:
    using CloseHandler = std::function<void(AlertEvent&)>;

    Alert() = default;
    Alert(const Alert&) = delete;
    Alert& operator=(const Alert&) = delete;
    virtual ~Alert() = default;

    // False when this device has no dialog: nothing is shown and the handler never runs. A dialog
    // shown while another is up waits until that one closes.
    virtual bool available() const = 0;
    virtual void show(AlertRequest request, CloseHandler onClose) = 0;
    // Releases what the dialogs hold; a dialog still up closes without reporting.
    virtual void dispose() = 0;
};

} // namespace platform
