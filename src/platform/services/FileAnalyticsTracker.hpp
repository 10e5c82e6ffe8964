#pragma once

#include "platform/services/AnalyticsTracker.hpp"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

namespace platform {

// Appends each record as one JSON line to a local file: the time (UTC, ISO 8601 with
// milliseconds), the account, the kind ("pageview" or "event") and its texts. When the file
// grows past maxBytes it becomes <file>.1 (replacing the previous one) and a new file is
// started, so the two never hold much more than twice maxBytes. A write that fails is
// reported once, until writing works again, and the record is dropped: analytics never
// stop the game.
class FileAnalyticsTracker final : public AnalyticsTracker {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    // file: usually in the game's data folder; its folder is made on the first record.
    FileAnalyticsTracker(std::filesystem::path file, std::string account,
                         std::uintmax_t maxBytes = kDefaultMaxBytes, std::ostream& report = std::cerr);

    void trackPageview(const std::string& page) override;
    void trackEvent(const std::string& category, const std::string& action) override;

    const std::string& account() const { return _account; }

private:
    void append(const std::string& line);

    std::filesystem::path _file;
    std::string _account;
    std::uintmax_t _maxBytes;
    std::ostream& _report;
    bool _failing = false;
};

} // namespace platform
