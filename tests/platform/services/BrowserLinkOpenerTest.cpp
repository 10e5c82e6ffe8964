/*
 * Checks which addresses reach the browser launcher, and that spawned processes are reaped. The
 * opener is given a launch function and a report stream, so its tests record or fail a launch
 * without starting a browser, while the spawner test runs a real child and follows it through
 * /proc.
 */
#include "platform/services/BrowserLinkOpener.hpp"

#include "platform/services/ProcessSpawner.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

namespace {

using platform::BrowserLinkOpener;

TEST(BrowserLinkOpener, StartsXdgOpenOnlyForWebAddresses)
{
    std::vector<std::vector<std::string>> started;
    std::ostringstream report;
    BrowserLinkOpener opener([&](const std::vector<std::string>& argv) { started.push_back(argv); }, report);

    for (const std::string address :
         {"https://www.example.com/galeria/banner/ipad/tovipizarra/", "http://example.com",
          "HTTPS://Example.com?q=1&r=$(id)", "http://h#x"}) {
        SCOPED_TRACE(address);
        started.clear();
        EXPECT_TRUE(opener.openLink(address));
        // The address must arrive unchanged as one argument, upper-case scheme, & and $(id)
        // included.
        EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"xdg-open", address}}));
    }
    EXPECT_EQ(report.str(), "");

    started.clear();
    // Besides other schemes, these cover a missing host, missing slashes, blanks and line breaks,
    // and a scheme that merely begins with http.
    for (const std::string address :
         {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "mailto:a@example.com",
          "/usr/bin/xterm", "--help", "http://", "https:///path", "http:example.com", " https://example.com",
          "https://exa mple.com", "https://example.com/\nrm", "httpx://example.com"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(BrowserLinkOpener::isWebAddress(address));
        EXPECT_FALSE(opener.openLink(address));
    }
    EXPECT_TRUE(started.empty());
    EXPECT_NE(report.str().find("refused to open \"file:///etc/passwd\""), std::string::npos) << report.str();
    // A control character in a refused address is not echoed to the terminal.
    EXPECT_NE(report.str().find("https://example.com/?rm"), std::string::npos) << report.str();
}

TEST(BrowserLinkOpener, ReportsABrowserThatCannotStart)
{
    std::ostringstream report;
    // The launcher's exception must end inside openLink, as a false result and a line in the
    // report.
    BrowserLinkOpener opener(
        [](const std::vector<std::string>&) { throw std::runtime_error("no xdg-open here"); }, report);
    EXPECT_FALSE(opener.openLink("https://example.com/"));
    EXPECT_NE(report.str().find("no xdg-open here"), std::string::npos) << report.str();
}

// Gives false only for state Z, a dead child its parent has not waited for; a running child gives
// true as well. The last parenthesis is sought because a command name may contain some itself. In
// "123 (true) Z 1" it is at index 9 and the state at 11.
bool isGoneOrReaped(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return true;
    }
    // The state follows the parenthesised command name.
    const auto close = line.rfind(')');
    return close == std::string::npos || line.substr(close + 2, 1) != "Z";
}

TEST(ProcessSpawner, ReapsItsChildrenAndReportsAMissingProgram)
{
    const pid_t pid = platform::ProcessSpawner::spawnDetached({"true"});
    EXPECT_GT(pid, 0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A dead child keeps its /proc entry until it is waited for, so the entry's disappearance
    // shows the reaping. The deadline keeps a child that is never reaped from hanging the test.
    while (std::filesystem::exists("/proc/" + std::to_string(pid)) &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(isGoneOrReaped(pid));
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid)));

    EXPECT_THROW(platform::ProcessSpawner::spawnDetached({"tovi-no-such-program"}), std::system_error);
    EXPECT_THROW(platform::ProcessSpawner::spawnDetached({}), std::invalid_argument);
}

} // namespace
