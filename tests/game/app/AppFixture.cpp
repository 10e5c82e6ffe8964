/*
 * Runs the app headless for the tests that derive from it. The constructor installs the vector
 * layer on the harness's runtime, start() builds Main on the doubles, and the input helpers send
 * mouse or key events and then run a frame so that the app has handled them on return. App state
 * is reached through Global, which is reset before and after each test. menu(), root() and the
 * helpers built on them need start() first, because they go through Global::game.
 */
#include "game/app/AppFixture.hpp"

#include "doubles/services/RecordingAlert.hpp"
#include "doubles/services/RecordingAnalyticsTracker.hpp"
#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/Botones.hpp"
#include "game/screens/Menu.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace game::test {

// Members are built in the header's order, not this list's: _dir must precede _doubles, which
// takes its path, and _harness must precede _layer, which takes its runtime.
AppFixture::AppFixture(int width, int height)
    : _harness(width, height), _doubles(_dir.path() / "records"),
      _alert(std::make_shared<platform::RecordingAlert>()),
      _layer(platform::vector::VectorLayer::install(_harness.runtime(), clipFolder()))
{
    Global::reset();
}

AppFixture::~AppFixture()
{
    // _main is null when a test never called start(). This body runs before the members are
    // destroyed, so Main is disposed while its runtime and layer still exist.
    if (_main) {
        _main->dispose();
    }
    Global::reset();
}

std::filesystem::path AppFixture::clipFolder()
{
    return assetFolder() / "clips";
}

std::filesystem::path AppFixture::assetFolder()
{
    const char* assets = std::getenv("TOVI_ASSETS");
    return assets != nullptr ? assets : "assets";
}

void AppFixture::start(const std::function<void(platform::Device&)>& adjust)
{
    platform::Device device = _doubles.device(_harness.runtime());
    if (adjust) {
        // The device is still a local here, so a service that adjust replaces is the one moved
        // into Setup and used by Main.
        adjust(device);
    }
    Main::Setup setup{_harness.runtime(), std::move(device), _layer, assetFolder(), _alert, &_trace};
    _main = Main::create(std::move(setup));
    step();
}

platform::Point AppFixture::centre(const platform::vector::DisplayObject& object)
{
    // Bounds at x 100 with width 50 give a centre x of 125.
    const platform::Rectangle bounds = object.getBounds(nullptr);
    return {bounds.x + bounds.width / 2.0, bounds.y + bounds.height / 2.0};
}

void AppFixture::click(const std::shared_ptr<platform::vector::DisplayObject>& object)
{
    // A failed ASSERT returns from this helper only, before the null object is dereferenced; the
    // calling test goes on.
    ASSERT_TRUE(object) << "nothing to click";
    const platform::Point at = _harness.runtime().windowToStage(centre(*object));
    _harness.mouseMove(at);
    _harness.mouseDown(at);
    _harness.mouseUp(at);
    step();
}

void AppFixture::hover(const std::shared_ptr<platform::vector::DisplayObject>& object)
{
    // A null object means a point left of and above the window, where nothing can be under the
    // mouse.
    const platform::Point pixels = object ? centre(*object) : platform::Point{-10.0, -10.0};
    _harness.mouseMove(_harness.runtime().windowToStage(pixels));
    step();
}

void AppFixture::press(std::uint32_t keyCode)
{
    _harness.keyDown(keyCode);
    _harness.keyUp(keyCode);
    step();
}

std::string AppFixture::screenshot(const std::string& name)
{
    const char* folder = std::getenv("TOVI_SCREENSHOTS");
    const std::filesystem::path dir = folder != nullptr ? folder : ".";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    _harness.savePng(path);
    return path;
}

void AppFixture::playStage(int stage)
{
    // The stage and state are set before the switch, since the scene is built from them some
    // frames later.
    Global::numPantalla = stage;
    Global::currentEstado = 0;
    menu().removeFromScene();
    root().showScene(&JuegoScene::create);
    // The root builds the new scene on the second frame after showScene, so one step would be too
    // few.
    step(2);
}

Menu& AppFixture::menu()
{
    return *root().menu;
}

GameRoot& AppFixture::root()
{
    // Global::game is a weak pointer: it gives null before start() and after the root has gone.
    const auto game = Global::game.lock();
    if (!game) {
        throw std::logic_error("the app has not started");
    }
    return *game;
}

std::shared_ptr<platform::vector::MovieClip> AppFixture::menuClip(const std::string& path)
{
    return Botones::find(menu(), path);
}

std::vector<std::string> AppFixture::takePages()
{
    std::vector<std::string> pages;
    const auto& records = _doubles.analytics->records();
    // With 3 records seen and 5 now stored, only indexes 3 and 4 are examined.
    for (std::size_t i = _pagesSeen; i < records.size(); ++i) {
        if (records[i].hit == "pageview") {
            pages.push_back(records[i].page);
        }
    }
    // The mark covers records of other kinds too. takeEvents() has its own mark, so taking pages
    // does not consume events.
    _pagesSeen = records.size();
    return pages;
}

std::vector<std::string> AppFixture::takeEvents()
{
    std::vector<std::string> events;
    const auto& records = _doubles.analytics->records();
    for (std::size_t i = _eventsSeen; i < records.size(); ++i) {
        if (records[i].hit == "event") {
            events.push_back(records[i].action);
        }
    }
    _eventsSeen = records.size();
    return events;
}

} // namespace game::test
