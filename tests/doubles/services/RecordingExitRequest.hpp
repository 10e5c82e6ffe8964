#pragma once

#include "platform/services/ExitRequest.hpp"

namespace platform {

// A test double that counts the requests and ends nothing.
class RecordingExitRequest final : public ExitRequest {
public:
    void requestExit() override { ++_requests; }

    int requests() const { return _requests; }

private:
    int _requests = 0;
};

} // namespace platform
