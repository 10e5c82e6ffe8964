/*
 * Joins three uname fields with spaces, or gives an empty text when the call fails.
 */
#include "platform/services/UnameOsInfo.hpp"

#include <sys/utsname.h>

namespace platform {

std::string UnameOsInfo::description() const
{
    utsname name{};
    if (uname(&name) != 0) {
        return {};
    }
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

} // namespace platform
