#pragma once

#include "platform/services/AnalyticsTracker.hpp"

#include <string>
#include <vector>

namespace platform {

// A test double that keeps every record in memory, oldest first.
class RecordingAnalyticsTracker final : public AnalyticsTracker {
public:
    struct Record {
        // "pageview" or "event".
        std::string hit;
        // The page of a page view; empty for an event.
        std::string page;
        // Empty for a page view.
        std::string category;
        std::string action;
        bool operator==(const Record&) const = default;
    };

    void trackPageview(const std::string& page) override { _records.push_back({"pageview", page, {}, {}}); }
    void trackEvent(const std::string& category, const std::string& action) override
    {
        _records.push_back({"event", {}, category, action});
    }

    const std::vector<Record>& records() const { return _records; }

private:
    std::vector<Record> _records;
};

} // namespace platform
