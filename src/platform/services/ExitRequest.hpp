#pragma once

namespace platform {

// Asks the application to end. The main loop finishes the frame it is in, then shuts down;
// implemented by the application's main loop.
class ExitRequest {
public:
    ExitRequest() = default;
    ExitRequest(const ExitRequest&) = delete;
    ExitRequest& operator=(const ExitRequest&) = delete;
    virtual ~ExitRequest() = default;

    virtual void requestExit() = 0;
};

} // namespace platform
