#pragma once

#include "doubles/app/DeviceDoubles.hpp"
#include "support/HeadlessHarness.hpp"
#include "support/TempDir.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
class RecordingAlert;
class RecordingAnalyticsTracker;
namespace vector {
class DisplayObject;
class MovieClip;
class VectorLayer;
} // namespace vector
} // namespace platform

namespace game {
class GameRoot;
class Main;
class Menu;
} // namespace game

namespace game::test {

// The whole app, headless: a runtime with a manual clock, the vector layer on the game's clips,
// the device's doubles (records in a fresh folder, a recording alert) and the built assets. The
// test sets the doubles up, then calls start(), which runs Main's start-up and so shows the menu.
// Everything global is put back at the end.
class AppFixture : public ::testing::Test {
protected:
    // width, height: the window's pixels.
    explicit AppFixture(int width = 800, int height = 600);
    ~AppFixture() override;

    // The game's own built clips.
    static std::filesystem::path clipFolder();
    // The built assets (sounds, catalogues).
    static std::filesystem::path assetFolder();

    // Runs Main's start-up on the doubles (after adjust has changed them, if given) and one frame.
    void start(const std::function<void(platform::Device&)>& adjust = {});
    // Runs frames of 1/60 s.
    void step(int frames = 1) { _harness.step(frames); }
    // The object's centre in window pixels.
    static platform::Point centre(const platform::vector::DisplayObject& object);
    // Presses and releases the mouse on the object's centre, and runs the frame that handles it.
    void click(const std::shared_ptr<platform::vector::DisplayObject>& object);
    // Moves the mouse onto the object's centre (or off every object), and runs a frame.
    void hover(const std::shared_ptr<platform::vector::DisplayObject>& object);
    // Presses and releases a key, and runs the frame that handles them.
    void press(std::uint32_t keyCode);
    // Saves the last frame as a PNG under the test output folder (TOVI_SCREENSHOTS, else the
    // working folder) and returns its path.
    std::string screenshot(const std::string& name);

    // Leaves the menu for a run of the stage, as its play buttons do, and waits until the play scene
    // is built.
    void playStage(int stage);

    Menu& menu();
    GameRoot& root();
    // A clip of the menu at a path of instance names, null when absent in the frames shown.
    std::shared_ptr<platform::vector::MovieClip> menuClip(const std::string& path);
    // The analytics page views and event actions recorded since the last call.
    std::vector<std::string> takePages();
    std::vector<std::string> takeEvents();

    platform::test::TempDir _dir;
    platform::test::HeadlessHarness _harness;
    platform::DeviceDoubles _doubles;
    std::shared_ptr<platform::RecordingAlert> _alert;
    std::shared_ptr<platform::vector::VectorLayer> _layer;
    std::shared_ptr<Main> _main;
    // Trace lines of the kit and the app.
    std::ostringstream _trace;

private:
    std::size_t _pagesSeen = 0;
    std::size_t _eventsSeen = 0;
};

} // namespace game::test
