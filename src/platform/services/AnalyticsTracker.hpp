#pragma once

#include <string>

namespace platform {

// Records what the player looks at and does, for the game's analytics account.
class AnalyticsTracker {
public:
    AnalyticsTracker() = default;
    AnalyticsTracker(const AnalyticsTracker&) = delete;
    AnalyticsTracker& operator=(const AnalyticsTracker&) = delete;
    virtual ~AnalyticsTracker() = default;

    // A page (screen) shown, e.g. "HOME/ANDROID".
    virtual void trackPageview(const std::string& page) = 0;
    // Something that happened, e.g. category "TOVI DEDAVUVU ANDROID", action "FIN ESCENARIO 1".
    virtual void trackEvent(const std::string& category, const std::string& action) = 0;
};

} // namespace platform
