#pragma once

#include <string>

namespace platform {

// The native side of an extension, reached by function name.
class ExtensionContext {
public:
    ExtensionContext() = default;
    ExtensionContext(const ExtensionContext&) = delete;
    ExtensionContext& operator=(const ExtensionContext&) = delete;
    virtual ~ExtensionContext() = default;

    // Runs a native function without arguments; what it answers is not read. Does nothing
    // once disposed.
    virtual void call(const std::string& functionName) = 0;
    virtual void dispose() = 0;
};

} // namespace platform
