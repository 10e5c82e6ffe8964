#pragma once

#include "doubles/app/DeviceDoubles.hpp"
#include "support/HeadlessHarness.hpp"
#include "support/TempDir.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace platform::vector {
class DisplayObject;
class VectorLayer;
} // namespace platform::vector

namespace game {
class GameRoot;
class JuegoScene;
class Main;
} // namespace game

namespace game::test {

// The whole game as a player meets it, headless: Main started on the device's doubles (records in
// a fresh folder), the vector layer on the built clips, the built assets, a manual clock of 1/60 s
// frames. Not a test fixture: the scripted player's tests and the soak both drive it.
class GameSession final {
public:
    // width, height: the window's pixels. assets: the built assets (clips, sounds, catalogues).
    GameSession(int width, int height, std::filesystem::path assets);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The built assets: TOVI_ASSETS, else ./assets.
    static std::filesystem::path assetsFromEnvironment();

    // Writes the progress record's slot "info" as a former run left it (before start).
    void storeRecord(const nlohmann::json& info) const;
    // The progress record's slot "info" as stored now; null when there is none.
    nlohmann::json storedRecord() const;

    // Runs Main's start-up, which shows the menu, and one frame. A session may start again after
    // stop (the next launch of the app, with the records kept).
    void start();
    // The app's teardown (Main::dispose) and every global back to its start.
    void stop();
    bool running() const { return static_cast<bool>(_main); }

    // Frames of 1/60 s.
    void step(int frames = 1);
    long long frames() const { return _frames; }
    // Presses and releases the mouse on the centre of a clip (false when there is none), and runs
    // the frame that handles it.
    bool click(const std::shared_ptr<platform::vector::DisplayObject>& clip);
    // The same with a clip of the menu at a path of instance names ("botones.btnJugar").
    bool clickMenu(const std::string& path);
    // Presses and releases a key within one frame.
    void press(std::uint32_t keyCode);

    // The vector layer's alert dialog is open (a template saved); ENTER closes it.
    bool alertOpen() const;

    platform::test::HeadlessHarness& harness() { return _harness; }
    platform::DeviceDoubles& doubles() { return _doubles; }
    GameRoot& root();
    // The play scene on show, or null (the menu, a scene switch).
    std::shared_ptr<JuegoScene> scene();

    // When TOVI_SCREENSHOTS names a folder: saves the last frame there as <name>.png. Returns
    // whether it saved.
    bool screenshot(const std::string& name);

private:
    platform::test::TempDir _dir;
    platform::test::HeadlessHarness _harness;
    platform::DeviceDoubles _doubles;
    std::filesystem::path _assets;
    std::shared_ptr<platform::vector::VectorLayer> _layer;
    std::shared_ptr<Main> _main;
    long long _frames = 0;
};

} // namespace game::test
