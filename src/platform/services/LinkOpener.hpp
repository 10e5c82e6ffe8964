#pragma once

#include <string>

namespace platform {

// Opens a web address outside the game, in the system's browser.
class LinkOpener {
public:
    LinkOpener() = default;
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;
    virtual ~LinkOpener() = default;

    // Returns at once; false when the address was refused or the browser could not be
    // started (the opener reports why).
    virtual bool openLink(const std::string& address) = 0;
};

} // namespace platform
