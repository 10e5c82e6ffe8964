/*
 * Contexts of one factory write to one shared log; the first dispose() raises its count and
 * silences later calls, while further disposals change nothing.
 */
#include "doubles/services/RecordingExtensionContext.hpp"

namespace platform {

RecordingExtensionContext::RecordingExtensionContext(std::shared_ptr<Log> log, std::string extensionId)
    : _log(std::move(log)), _extensionId(std::move(extensionId))
{
}

void RecordingExtensionContext::call(const std::string& functionName)
{
    if (!_disposed) {
        _log->calls.push_back({_extensionId, functionName});
    }
}

void RecordingExtensionContext::dispose()
{
    if (!_disposed) {
        _disposed = true;
        ++_log->disposed;
    }
}

} // namespace platform
