/*
 * Keeps listeners for both kinds of location report in one list, each wrapped in a filter on its
 * kind.
 */
#include "platform/services/WebView.hpp"

namespace platform {

WebView::ListenerId WebView::addLocationListener(WebLocationEvent::Kind kind, LocationListener listener)
{
    return _locationListeners.add([kind, listener = std::move(listener)](WebLocationEvent& event) {
        if (event.kind() == kind) {
            listener(event);
        }
    });
}

bool WebView::dispatchLocation(WebLocationEvent& event)
{
    // Cancelling does not end the pass; only stopping propagation does.
    _locationListeners.callUntil([&event] { return event.isPropagationStopped(); }, event);
    return event.isDefaultPrevented();
}

} // namespace platform
