#pragma once

#include "platform/services/CallbackList.hpp"
#include "platform/services/WebLocationEvent.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Screen pixels of the window.
struct WebViewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WebViewport&) const = default;
};

// A browser pane over the game's window. Its reports arrive between frames; listeners run in
// the order they were added. Main thread only; nothing may be called after dispose() but the
// destructor.
class WebView {
public:
    using LocationListener = std::function<void(WebLocationEvent&)>;
    using ErrorListener = std::function<void(const std::string& message)>;
    // Identifies one listener; 0 is never handed out.
    using ListenerId = std::uint64_t;

    WebView() = default;
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;
    virtual ~WebView() = default;

    ListenerId addLocationListener(WebLocationEvent::Kind kind, LocationListener listener);
    bool removeLocationListener(ListenerId id) { return _locationListeners.remove(id); }
    ListenerId addErrorListener(ErrorListener listener) { return _errorListeners.add(std::move(listener)); }
    bool removeErrorListener(ListenerId id) { return _errorListeners.remove(id); }

    virtual void loadUrl(const std::string& url) = 0;
    virtual void setViewport(const WebViewport& viewport) = 0;
    virtual WebViewport viewport() const = 0;
    // Shows the view over the game's window; it is hidden until then.
    virtual void addToStage() = 0;
    virtual void removeFromStage() = 0;
    virtual bool onStage() const = 0;
    // Frees the page; the view reports nothing more.
    virtual void dispose() = 0;

protected:
    // Returns whether a listener cancelled the navigation.
    bool dispatchLocation(WebLocationEvent& event);
    void dispatchError(const std::string& message) { _errorListeners.call(message); }

private:
    CallbackList<WebLocationEvent&> _locationListeners;
    CallbackList<const std::string&> _errorListeners;
};

} // namespace platform
