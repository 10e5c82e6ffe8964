/*
 * Keeps a log of the calls made on the view and turns the test's made-up reports into events for
 * its listeners. Apart from dispose itself, each method defined here checks _disposed first, so
 * the log freezes at disposal but can still be read.
 */
#include "doubles/services/ManualWebView.hpp"

namespace platform {

void ManualWebView::loadUrl(const std::string& url)
{
    if (!_disposed) {
        _loads.push_back(url);
    }
}

void ManualWebView::setViewport(const WebViewport& viewport)
{
    if (!_disposed) {
        _viewport = viewport;
    }
}

void ManualWebView::addToStage()
{
    if (!_disposed) {
        _onStage = true;
        ++_stageAdds;
    }
}

void ManualWebView::removeFromStage()
{
    if (!_disposed) {
        _onStage = false;
        ++_stageRemovals;
    }
}

void ManualWebView::dispose()
{
    // Leaves the stage state alone: a view disposed while on stage still answers true to
    // onStage(), and no removal is counted.
    _disposed = true;
}

bool ManualWebView::reportLocationChanging(const std::string& location)
{
    if (_disposed) {
        return false;
    }
    WebLocationEvent event(WebLocationEvent::Kind::Changing, location);
    return dispatchLocation(event);
}

void ManualWebView::reportLocationChange(const std::string& location)
{
    if (!_disposed) {
        WebLocationEvent event(WebLocationEvent::Kind::Changed, location);
        dispatchLocation(event);
    }
}

void ManualWebView::reportError(const std::string& message)
{
    if (!_disposed) {
        dispatchError(message);
    }
}

} // namespace platform
