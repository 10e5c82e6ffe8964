#pragma once

#include <memory>

namespace platform {

class WebView;

// Makes web views where the platform has them.
class WebViewFactory {
public:
    WebViewFactory() = default;
    WebViewFactory(const WebViewFactory&) = delete;
    WebViewFactory& operator=(const WebViewFactory&) = delete;
    virtual ~WebViewFactory() = default;

    virtual bool available() const = 0;
    // No view when available() is false.
    virtual std::shared_ptr<WebView> create() = 0;
};

} // namespace platform
