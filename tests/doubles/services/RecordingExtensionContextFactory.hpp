#pragma once

#include "doubles/services/RecordingExtensionContext.hpp"
#include "platform/services/ExtensionContextFactory.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A test double: its contexts record the functions called on them.
class RecordingExtensionContextFactory final : public ExtensionContextFactory {
public:
    using Call = RecordingExtensionContext::Call;

    std::shared_ptr<ExtensionContext> create(const std::string& extensionId,
                                             const std::string& contextType) override;

    // false: create() gives no context, as on a platform without the extension.
    void setAvailable(bool available) { _available = available; }

    int contextsMade() const { return _made; }
    int contextsDisposed() const { return _log->disposed; }
    // Every call on a live context, oldest first.
    const std::vector<Call>& calls() const { return _log->calls; }
    // The contextType of each context made, oldest first.
    const std::vector<std::string>& contextTypes() const { return _contextTypes; }

private:
    bool _available = true;
    int _made = 0;
    std::vector<std::string> _contextTypes;
    // Shared with the contexts, which may outlive the factory.
    std::shared_ptr<RecordingExtensionContext::Log> _log = std::make_shared<RecordingExtensionContext::Log>();
};

} // namespace platform
