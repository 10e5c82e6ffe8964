#pragma once

#include "platform/services/WebViewFactory.hpp"

namespace platform {

// This desktop build embeds no browser: there are no web views.
class DesktopWebViewFactory final : public WebViewFactory {
public:
    bool available() const override { return false; }
    std::shared_ptr<WebView> create() override { return nullptr; }
};

} // namespace platform
