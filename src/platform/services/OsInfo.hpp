#pragma once

#include <string>

namespace platform {

// Describes the operating system the game runs on.
class OsInfo {
public:
    OsInfo() = default;
    OsInfo(const OsInfo&) = delete;
    OsInfo& operator=(const OsInfo&) = delete;
    virtual ~OsInfo() = default;

    // The system's name, release and machine, e.g. "Linux 6.1.0-18-amd64 x86_64"; empty
    // when the system does not say.
    virtual std::string description() const = 0;
};

} // namespace platform
