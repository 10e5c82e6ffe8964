#pragma once

#include "platform/services/LinkOpener.hpp"

#include <string>
#include <vector>

namespace platform {

// A test double that opens nothing and remembers every address.
class RecordingLinkOpener final : public LinkOpener {
public:
    bool openLink(const std::string& address) override
    {
        _opened.push_back(address);
        return true;
    }

    const std::vector<std::string>& opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

} // namespace platform
