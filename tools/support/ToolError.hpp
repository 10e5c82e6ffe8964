#pragma once

#include <stdexcept>
#include <string>

namespace tools {

// Every failure of an asset tool: the message starts with the file (or key) at fault, so that the
// build log says which source to fix.
class ToolError final : public std::runtime_error {
public:
    ToolError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

} // namespace tools
