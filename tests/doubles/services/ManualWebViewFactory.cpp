/*
 * Keeps a shared reference to each view it hands out, so a view outlives its caller's pointer.
 */
#include "doubles/services/ManualWebViewFactory.hpp"

#include "doubles/services/ManualWebView.hpp"

namespace platform {

std::shared_ptr<WebView> ManualWebViewFactory::create()
{
    if (!_available) {
        return nullptr;
    }
    _views.push_back(std::make_shared<ManualWebView>());
    return _views.back();
}

} // namespace platform
