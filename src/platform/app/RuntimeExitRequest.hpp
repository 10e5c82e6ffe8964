#pragma once

#include "platform/core/LifeToken.hpp"
#include "platform/services/ExitRequest.hpp"

namespace platform {

class Runtime;

// Asks a runtime to end its frame loop after the frame in progress; does nothing once the
// runtime is gone.
class RuntimeExitRequest final : public ExitRequest {
public:
    explicit RuntimeExitRequest(Runtime& runtime);

    void requestExit() override;

private:
    Runtime* _runtime;
    LifeToken::Watch _alive;
};

} // namespace platform
