#pragma once

#include <memory>
#include <string>

namespace platform {

class ExtensionContext;

// Makes the native context of an extension.
class ExtensionContextFactory {
public:
    ExtensionContextFactory() = default;
    ExtensionContextFactory(const ExtensionContextFactory&) = delete;
    ExtensionContextFactory& operator=(const ExtensionContextFactory&) = delete;
    virtual ~ExtensionContextFactory() = default;

    // No context when the platform has no native side for that extension.
    virtual std::shared_ptr<ExtensionContext> create(const std::string& extensionId,
                                                     const std::string& contextType) = 0;
};

} // namespace platform
