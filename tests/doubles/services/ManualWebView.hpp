#pragma once

#include "platform/services/WebView.hpp"

#include <string>
#include <vector>

namespace platform {

// A test double: records what it is asked to do, and reports the locations and errors the
// test makes up. A disposed view reports nothing and records nothing more.
class ManualWebView final : public WebView {
public:
    void loadUrl(const std::string& url) override;
    void setViewport(const WebViewport& viewport) override;
    WebViewport viewport() const override { return _viewport; }
    void addToStage() override;
    void removeFromStage() override;
    bool onStage() const override { return _onStage; }
    void dispose() override;

    // A report before navigating to the location; returns whether a listener cancelled it.
    bool reportLocationChanging(const std::string& location);
    // A report after navigating to the location.
    void reportLocationChange(const std::string& location);
    void reportError(const std::string& message);

    // Every address loaded, oldest first.
    const std::vector<std::string>& loads() const { return _loads; }
    int stageAdds() const { return _stageAdds; }
    int stageRemovals() const { return _stageRemovals; }
    bool disposed() const { return _disposed; }

private:
    std::vector<std::string> _loads;
    WebViewport _viewport;
    bool _onStage = false;
    int _stageAdds = 0;
    int _stageRemovals = 0;
    bool _disposed = false;
};

} // namespace platform
