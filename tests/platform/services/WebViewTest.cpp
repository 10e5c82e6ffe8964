/*
 * Drives the manual web view by hand and checks what its listeners hear. The test plays the
 * browser: it reports location changes and errors, and the listeners may cancel, stop later
 * listeners or dispose the view. Once disposed, the view keeps its recorded state but ignores
 * further loads and reports. The desktop factory has no view to offer.
 */
#include "doubles/services/ManualWebView.hpp"
#include "doubles/services/ManualWebViewFactory.hpp"
#include "platform/services/DesktopWebViewFactory.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::WebLocationEvent;

TEST(WebView, DesktopHasNone)
{
    platform::DesktopWebViewFactory desktop;
    EXPECT_FALSE(desktop.available());
    EXPECT_EQ(desktop.create(), nullptr);
}

TEST(ManualWebView, ReportsLocationsToListenersInOrderAndLetsThemCancel)
{
    platform::ManualWebViewFactory factory;
    const auto created = factory.create();
    ASSERT_EQ(factory.views().size(), 1U);
    platform::ManualWebView& view = *factory.views()[0];
    EXPECT_EQ(created.get(), &view);

    std::vector<std::string> heard;
    view.addLocationListener(WebLocationEvent::Kind::Changing, [&](WebLocationEvent& event) {
        heard.push_back("first " + event.location());
        if (event.location() != "https://banner/") {
            event.preventDefault();
            // preventDefault makes the report return true; stopping propagation is what keeps the
            // second listener from hearing the address.
            event.stopImmediatePropagation();
        }
    });
    view.addLocationListener(WebLocationEvent::Kind::Changed,
                             [&](WebLocationEvent& event) { heard.push_back("after " + event.location()); });
    const auto removed =
        view.addLocationListener(WebLocationEvent::Kind::Changing, [&](WebLocationEvent& event) {
            heard.push_back("second " + event.location());
        });

    // The result says whether a listener cancelled the change: false for the banner address, true
    // for the other one.
    EXPECT_FALSE(view.reportLocationChanging("https://banner/"));
    EXPECT_TRUE(view.reportLocationChanging("https://elsewhere/"));
    view.reportLocationChange("https://banner/");
    // With the second listener gone, the next banner report adds one entry instead of two, which
    // gives the five compared below.
    EXPECT_TRUE(view.removeLocationListener(removed));
    EXPECT_FALSE(view.reportLocationChanging("https://banner/"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first https://banner/", "second https://banner/",
                                               "first https://elsewhere/", "after https://banner/",
                                               "first https://banner/"}));

    std::vector<std::string> errors;
    // The listener disposes the view while the view is still calling it, so reportError has to
    // survive that.
    view.addErrorListener([&](const std::string& message) {
        errors.push_back(message);
        view.removeFromStage();
        view.dispose();
    });
    view.loadUrl("https://banner/");
    view.setViewport({10, 20, 320, 50});
    view.addToStage();
    view.reportError("no network");
    // These three calls come after disposal and must leave no trace: one error, one load and still
    // five heard locations.
    view.reportError("again");
    view.reportLocationChange("https://banner/");
    view.loadUrl("https://late/");
    EXPECT_EQ(errors, std::vector<std::string>{"no network"});
    EXPECT_EQ(view.loads(), std::vector<std::string>{"https://banner/"});
    EXPECT_EQ(view.viewport(), (platform::WebViewport{10, 20, 320, 50}));
    EXPECT_EQ(view.stageAdds(), 1);
    EXPECT_EQ(view.stageRemovals(), 1);
    EXPECT_FALSE(view.onStage());
    EXPECT_TRUE(view.disposed());
    EXPECT_EQ(heard.size(), 5U);

    factory.setAvailable(false);
    EXPECT_EQ(factory.create(), nullptr);
}

} // namespace
