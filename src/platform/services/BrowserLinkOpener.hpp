#pragma once

#include "platform/services/LinkOpener.hpp"

#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens http and https addresses with xdg-open, started without a shell. Any other address
// is refused and reported: a link must never run a local program or open a local file.
class BrowserLinkOpener final : public LinkOpener {
public:
    // Starts a program from its argument list; throws when it cannot.
    using Spawner = std::function<void(const std::vector<std::string>& argv)>;

    // report: where refusals and failures are written.
    explicit BrowserLinkOpener(Spawner spawner = defaultSpawner(), std::ostream& report = std::cerr);

    bool openLink(const std::string& address) override;

    // An http or https address with a host and no spaces or control characters.
    static bool isWebAddress(std::string_view address);
    // ProcessSpawner::spawnDetached.
    static Spawner defaultSpawner();

private:
    Spawner _spawner;
    std::ostream& _report;
};

} // namespace platform
