#pragma once

#include "platform/services/ExtensionContext.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The context of RecordingExtensionContextFactory: writes each call into a log shared with
// its factory.
class RecordingExtensionContext final : public ExtensionContext {
public:
    struct Call {
        std::string extensionId;
        std::string functionName;
        bool operator==(const Call&) const = default;
    };
    struct Log {
        int disposed = 0;
        std::vector<Call> calls;
    };

    RecordingExtensionContext(std::shared_ptr<Log> log, std::string extensionId);

    // Logged unless the context is disposed.
    void call(const std::string& functionName) override;
    // Counted once.
    void dispose() override;

private:
    std::shared_ptr<Log> _log;
    std::string _extensionId;
    bool _disposed = false;
};

} // namespace platform
