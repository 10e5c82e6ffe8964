#pragma once

#include "platform/services/Alert.hpp"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

// A test double that shows nothing: it remembers each request, and the test closes them.
class RecordingAlert final : public Alert {
public:
    explicit RecordingAlert(bool available = true) : _available(available) {}

    bool available() const override { return _available; }
    void show(AlertRequest request, CloseHandler onClose) override
    {
        if (_available) {
            _shown.push_back({std::move(request), std::move(onClose)});
        }
    }
    void dispose() override
    {
        ++_disposals;
        _shown.clear();
    }

    std::size_t open() const { return _shown.size(); }
    const AlertRequest& request(std::size_t index = 0) const { return _shown.at(index).first; }
    int disposals() const { return _disposals; }

    // Closes the oldest open dialog as the user would with the given button (AlertEvent::DISMISSED
    // for none). Throws std::logic_error when no dialog is open.
    void close(int buttonIndex = 0)
    {
        if (_shown.empty()) {
            throw std::logic_error("no alert is open");
        }
        auto [request, handler] = std::move(_shown.front());
        _shown.erase(_shown.begin());
        std::string label;
        if (buttonIndex == 0) {
            label = request.closeLabel;
        } else if (buttonIndex > 0 && static_cast<std::size_t>(buttonIndex) <= request.otherLabels.size()) {
            label = request.otherLabels[static_cast<std::size_t>(buttonIndex) - 1];
        }
        AlertEvent event(buttonIndex, label);
        if (handler) {
            handler(event);
        }
    }

private:
    bool _available;
    std::vector<std::pair<AlertRequest, CloseHandler>> _shown;
    int _disposals = 0;
};

} // namespace platform
