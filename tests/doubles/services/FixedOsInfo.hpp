#pragma once

#include "platform/services/OsInfo.hpp"

#include <string>
#include <utility>

namespace platform {

// A test double that describes whatever system the test names.
class FixedOsInfo final : public OsInfo {
public:
    explicit FixedOsInfo(std::string description) : _description(std::move(description)) {}

    std::string description() const override { return _description; }

private:
    std::string _description;
};

} // namespace platform
