/*
 * Checks the web banner that the menu's main page shows on iOS devices: which address it loads,
 * where it sits, when it appears and when it closes. Each test picks an OS description, starts the
 * app, and then plays the web view's part by reporting locations or errors to the manual views.
 * The factory double keeps its views in the order they were made, so the last one belongs to the
 * latest showing of the main page.
 */
#include "doubles/services/FixedOsInfo.hpp"
#include "doubles/services/ManualWebView.hpp"
#include "doubles/services/ManualWebViewFactory.hpp"
#include "doubles/services/RecordingLinkOpener.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/app/AppFixture.hpp"
#include "game/screens/Menu.hpp"
#include "platform/services/DesktopWebViewFactory.hpp"

namespace game::test {
namespace {

// Holds the word iPhone but not iPad, so it selects the phone form.
constexpr const char* kIphone = "iPhone OS 17.1 iPhone14,2";

class BannerTest : public AppFixture {
protected:
    // The expected viewports are worked out from this 1024 by 768 window.
    BannerTest() : AppFixture(1024, 768) {}

    // Starts on a device that describes itself so.
    void startOn(const std::string& os)
    {
        // The OS double must be replaced before start(), which builds the device from the doubles
        // and reads the description during start-up.
        _doubles.os = std::make_shared<platform::FixedOsInfo>(os);
        start();
    }
    const std::vector<std::shared_ptr<platform::ManualWebView>>& views() const
    {
        return _doubles.webViews->views();
    }
    std::string page(const std::string& base, const std::string& word) const
    {
        // The word is the device form, such as iphone or ipad. The closing slash is part of the
        // address, and a location without it is not accepted as the banner's page.
        return base + "/galeria/banner/" + word + "/tovipizarra/";
    }
    std::string base1() const { return _doubles.settings.bannerBase1(); }
    std::string base2() const { return _doubles.settings.bannerBase2(); }
};

TEST_F(BannerTest, TheMainPageOnAnIphoneLoadsTheBannerHiddenAtTheBottomCentre)
{
    startOn(kIphone);
    ASSERT_EQ(views().size(), 1u);
    const auto& view = views()[0];
    EXPECT_EQ(view->loads(), std::vector<std::string>{page(base1(), "iphone")});
    EXPECT_EQ(_main->url, page(base1(), "iphone"));
    // 320 by 50 pixels, centred on the bottom edge: x is 512 - 160 = 352 and y is 768 - 50 = 718.
    EXPECT_EQ(view->viewport(), (platform::WebViewport{1024 / 2 - 160, 768 - 50, 320, 50}));
    EXPECT_FALSE(view->onStage()) << "hidden until the page has loaded";
}

TEST_F(BannerTest, AnIpadTakesTheTabletFormEvenWhenItAlsoSaysIphone)
{
    // Both words are present, and in different letter case, so the result shows that the tablet
    // form wins over the phone form.
    startOn("iPad iphone");
    ASSERT_EQ(views().size(), 1u);
    EXPECT_EQ(views()[0]->loads(), std::vector<std::string>{page(base1(), "ipad")});
    // The tablet banner is 768 by 60, so x is 512 - 384 = 128 and y is 768 - 60 = 708.
    EXPECT_EQ(views()[0]->viewport(), (platform::WebViewport{1024 / 2 - 384, 768 - 60, 768, 60}));
}

TEST_F(BannerTest, EveryAcceptedPageShowsTheViewOnceAndLeadsNowhereElse)
{
    startOn(kIphone);
    for (const std::string& accepted :
         {page(base1(), "iphone"), page(base1(), "ipad"), page(base2(), "iphone"), page(base2(), "ipad")}) {
        SCOPED_TRACE(accepted);
        // Hiding and showing the menu makes a new view, so each address is tried on one that has
        // not been on the stage and stageAdds() counts from 0.
        menu().quitarMenu();
        menu().mostrarMenu();
        const auto view = views().back();
        // The return value says whether the navigation was cancelled; false lets the view carry on
        // by itself.
        EXPECT_FALSE(view->reportLocationChanging(accepted)) << "its own navigation goes on";
        view->reportLocationChange(accepted);
        EXPECT_TRUE(view->onStage());
        EXPECT_EQ(view->stageAdds(), 1) << "reported before and after its navigation, shown once";
    }
    EXPECT_TRUE(_doubles.links->opened().empty());
}

TEST_F(BannerTest, AnyOtherLocationOpensInTheBrowserAndNeverInTheBanner)
{
    startOn(kIphone);
    const auto view = views().back();
    const std::string other = "https://tienda.example.org/oferta";
    // Besides a foreign address, the list has the phone page without its last slash and a page for
    // the word android. Both are refused, so sharing a beginning with an accepted page is not
    // enough.
    for (const std::string& location :
         {other, page(base1(), "iphone").substr(0, page(base1(), "iphone").size() - 1),
          page(base1(), "android")}) {
        SCOPED_TRACE(location);
        EXPECT_TRUE(view->reportLocationChanging(location)) << "the view's own navigation is cancelled";
        EXPECT_FALSE(view->onStage());
    }
    // One browser opening for each of the three refused locations.
    EXPECT_EQ(_doubles.links->opened().size(), 3u);
    EXPECT_EQ(_doubles.links->opened().front(), other);

    // A tap in a banner that is shown: the browser opens, the banner stays.
    view->reportLocationChange(page(base1(), "iphone"));
    EXPECT_TRUE(view->reportLocationChanging(other));
    EXPECT_TRUE(view->onStage());
    EXPECT_EQ(_doubles.links->opened().size(), 4u);
}

TEST_F(BannerTest, EachShowingOfTheMainPageMakesANewViewAndLeavingItClosesIt)
{
    startOn(kIphone);
    ASSERT_EQ(views().size(), 1u);
    // Back from the instructions: a new view replaces the first.
    click(menuClip("botones.btnInstrucciones"));
    // The factory double keeps its pointer to the closed view, so the view can still be examined
    // after the app has let go of it.
    EXPECT_TRUE(views()[0]->disposed()) << "leaving the main page closes the banner";
    EXPECT_FALSE(_main->webView);
    click(menuClip("instrucciones.ventana.btnMenu1"));
    ASSERT_EQ(views().size(), 2u);
    EXPECT_FALSE(views()[1]->disposed());
    // Shown twice in a row.
    menu().mostrarMenu();
    ASSERT_EQ(views().size(), 3u);
    // Showing the main page again without leaving it must close the old view first, or two banners
    // would be alive together.
    EXPECT_TRUE(views()[1]->disposed());
    EXPECT_EQ(_main->webView, views()[2]);
}

TEST_F(BannerTest, AnErrorReportClosesTheBannerUntilTheMainPageShowsAgain)
{
    startOn(kIphone);
    const auto view = views()[0];
    view->reportLocationChange(page(base1(), "iphone"));
    view->reportError("sin red");
    EXPECT_TRUE(view->disposed());
    EXPECT_FALSE(_main->webView);
    // A late report from the closed view must not put it back: stageAdds() stays at the 1 from
    // before the error.
    view->reportLocationChange(page(base1(), "iphone"));
    EXPECT_EQ(view->stageAdds(), 1);
    menu().mostrarMenu();
    EXPECT_EQ(views().size(), 2u);
}

TEST_F(BannerTest, NoBannerWithoutWebViewsOrOffIos)
{
    // An Android device: never a banner.
    startOn("Linux 6.1.0 armv8l android");
    EXPECT_TRUE(views().empty());
    // The first app is disposed and released so that the second start in this test begins with no
    // Main alive.
    _main->dispose();
    _main.reset();

    // The desktop has no web views: the iOS menu asks and nothing shows.
    _doubles.webViews->setAvailable(false);
    startOn(kIphone);
    EXPECT_TRUE(views().empty());
    EXPECT_FALSE(_main->webView);
    // The address is still chosen and stored when no view can be made; only the view is missing.
    EXPECT_EQ(_main->url, page(base1(), "iphone"));
}

} // namespace
} // namespace game::test
