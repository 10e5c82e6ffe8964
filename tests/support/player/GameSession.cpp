/*
 * Starts the game on a headless harness, feeds it clicks and keys, and reads its state through the
 * game's globals and its stored record. A test may store a record first, then calls start, drives
 * the session and may stop and start again on the same records folder. Globals are reset on
 * construction and on each stop, so nothing carries over between launches except what was stored.
 */
#include "support/player/GameSession.hpp"

#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/Botones.hpp"
#include "game/screens/Menu.hpp"
#include "platform/storage/LocalRecord.hpp"
#include "platform/storage/RecordStore.hpp"
#include "platform/vector/DisplayObject.hpp"
#include "platform/vector/VectorAlert.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace game::test {

namespace {

constexpr const char* RECORD_NAME = "zado_rizazevi_1_1";
constexpr const char* RECORD_FILE = "zado_rizazevi_1_1.json";

} // namespace

// The members depend on their declared order: the doubles keep records inside _dir, and the layer
// is installed on the harness's runtime from _assets.
GameSession::GameSession(int width, int height, std::filesystem::path assets)
    : _harness(width, height), _doubles(_dir.path() / "records"), _assets(std::move(assets)),
      _layer(platform::vector::VectorLayer::install(_harness.runtime(), _assets / "clips"))
{
    Global::reset();
}

GameSession::~GameSession()
{
    // Main is disposed here, while the harness, doubles and layer it was given still exist.
    stop();
}

std::filesystem::path GameSession::assetsFromEnvironment()
{
    const char* assets = std::getenv("TOVI_ASSETS");
    return assets != nullptr ? assets : "assets";
}

void GameSession::storeRecord(const nlohmann::json& info) const
{
    // Through the store: a record that a former launch left open is the one the next one reads.
    const auto record = _doubles.records->open(RECORD_NAME);
    record->setSlot("info", info);
    record->flush();
}

nlohmann::json GameSession::storedRecord() const
{
    std::ifstream in(_dir.path() / "records" / RECORD_FILE);
    if (!in) {
        // No file gives null, but a file without an "info" slot makes at() throw.
        return nullptr;
    }
    return nlohmann::json::parse(in).at("info");
}

void GameSession::start()
{
    if (_main) {
        throw std::logic_error("the game is already running");
    }
    Main::Setup setup{_harness.runtime(), _doubles.device(_harness.runtime()), _layer, _assets, nullptr,
                      &std::cerr};
    _main = Main::create(std::move(setup));
    step();
}

void GameSession::stop()
{
    if (_main) {
        _main->dispose();
        _main.reset();
    }
    // Runs even when no game was started.
    Global::reset();
}

void GameSession::step(int frames)
{
    _harness.step(frames);
    // Frames run directly on harness() are not counted.
    _frames += frames;
}

bool GameSession::click(const std::shared_ptr<platform::vector::DisplayObject>& clip)
{
    if (!clip) {
        return false;
    }
    // The bounds are in window pixels, while the harness takes stage points, so the centre is
    // converted: x 100 and width 50 give window x 125.
    const platform::Rectangle bounds = clip->getBounds(nullptr);
    const platform::Point at =
        _harness.runtime().windowToStage({bounds.x + bounds.width / 2.0, bounds.y + bounds.height / 2.0});
    // All three events are queued before the one step, so a single frame handles the whole click.
    _harness.mouseMove(at);
    _harness.mouseDown(at);
    _harness.mouseUp(at);
    step();
    return true;
}

bool GameSession::clickMenu(const std::string& path)
{
    return click(Botones::find(*root().menu, path));
}

void GameSession::press(std::uint32_t keyCode)
{
    _harness.keyDown(keyCode);
    _harness.keyUp(keyCode);
    step();
}

bool GameSession::alertOpen() const
{
    return _layer->alert().isOpen();
}

GameRoot& GameSession::root()
{
    const auto game = Global::game.lock();
    if (!game) {
        throw std::logic_error("the app has not started");
    }
    return *game;
}

std::shared_ptr<JuegoScene> GameSession::scene()
{
    const auto game = Global::game.lock();
    // The cast also gives null when the current scene is of another type.
    return game ? std::dynamic_pointer_cast<JuegoScene>(game->mCurrentScene) : nullptr;
}

bool GameSession::screenshot(const std::string& name)
{
    const char* folder = std::getenv("TOVI_SCREENSHOTS");
    // An empty value counts as unset.
    if (folder == nullptr || *folder == '\0') {
        return false;
    }
    std::filesystem::create_directories(folder);
    _harness.savePng((std::filesystem::path(folder) / (name + ".png")).string());
    return true;
}

} // namespace game::test
