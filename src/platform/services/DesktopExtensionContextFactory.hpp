#pragma once

#include "platform/services/ExtensionContextFactory.hpp"

namespace platform {

// The desktop has no native extensions: every create() gives no context, so callers take
// their path for a platform without the extension rather than calling into nothing.
class DesktopExtensionContextFactory final : public ExtensionContextFactory {
public:
    std::shared_ptr<ExtensionContext> create(const std::string& /*extensionId*/,
                                             const std::string& /*contextType*/) override
    {
        return nullptr;
    }
};

} // namespace platform
