/*
 * Opens a web address in the user's browser by starting xdg-open through a spawner given at
 * construction. An address is checked first, and one that is refused never reaches the spawner.
 * Refusals and standard exceptions from the spawner become a line on the report stream and a
 * result of false.
 */
#include "platform/services/BrowserLinkOpener.hpp"

#include "platform/services/ProcessSpawner.hpp"

#include <cctype>
#include <exception>

namespace platform {

namespace {

// Only text is lowered, so prefix must be given in lower case. The cast matters because tolower is
// undefined for negative char values.
bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The address as it may be shown on a terminal: control characters become '?'.
std::string printable(std::string_view address)
{
    // Cuts to 200 bytes so that a long address cannot flood the report. Bytes from 0x80 up are
    // left as they are.
    std::string shown(address.substr(0, 200));
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '?';
        }
    }
    return address.size() > shown.size() ? shown + "..." : shown;
}

} // namespace

// The stream is not copied, so it must outlive the opener.
BrowserLinkOpener::BrowserLinkOpener(Spawner spawner, std::ostream& report)
    : _spawner(std::move(spawner)), _report(report)
{
}

BrowserLinkOpener::Spawner BrowserLinkOpener::defaultSpawner()
{
    return [](const std::vector<std::string>& argv) { ProcessSpawner::spawnDetached(argv); };
}

bool BrowserLinkOpener::isWebAddress(std::string_view address)
{
    std::size_t hostStart = 0;
    if (startsWithNoCase(address, "https://")) {
        hostStart = 8;
    } else if (startsWithNoCase(address, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return false;
        }
    }
    const std::size_t hostEnd = address.find_first_of("/?#", hostStart);
    return (hostEnd == std::string_view::npos ? address.size() : hostEnd) > hostStart;
}

bool BrowserLinkOpener::openLink(const std::string& address)
{
    if (!isWebAddress(address)) {
        _report << "link: refused to open \"" << printable(address)
                << "\": only http and https addresses are opened\n";
        return false;
    }
    try {
        // The address is an argument of its own, and as it begins with http it cannot be taken for
        // an option. Returning true means only that the spawner did not throw, not that a page
        // opened.
        _spawner({"xdg-open", address});
    } catch (const std::exception& error) {
        _report << "link: cannot open \"" << printable(address) << "\": " << error.what() << "\n";
        return false;
    }
    return true;
}

} // namespace platform
