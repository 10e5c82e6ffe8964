#pragma once

#include "platform/services/OsInfo.hpp"

namespace platform {

// The description from uname(2).
class UnameOsInfo final : public OsInfo {
public:
    std::string description() const override;
};

} // namespace platform
