#pragma once

#include "platform/services/KeepAwake.hpp"

namespace platform {

// A test double that remembers what it was asked.
class RecordingKeepAwake final : public KeepAwake {
public:
    void keepAwake(bool on) override
    {
        _awake = on;
        ++_requests;
    }

    bool awake() const { return _awake; }
    int requests() const { return _requests; }

private:
    bool _awake = false;
    int _requests = 0;
};

} // namespace platform
