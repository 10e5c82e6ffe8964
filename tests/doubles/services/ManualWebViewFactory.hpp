#pragma once

#include "platform/services/WebViewFactory.hpp"

#include <memory>
#include <vector>

namespace platform {

class ManualWebView;

// A test double that makes ManualWebViews and keeps them for the test to drive.
class ManualWebViewFactory final : public WebViewFactory {
public:
    bool available() const override { return _available; }
    std::shared_ptr<WebView> create() override;

    void setAvailable(bool available) { _available = available; }
    // Every view made, oldest first, disposed or not.
    const std::vector<std::shared_ptr<ManualWebView>>& views() const { return _views; }

private:
    bool _available = true;
    std::vector<std::shared_ptr<ManualWebView>> _views;
};

} // namespace platform
