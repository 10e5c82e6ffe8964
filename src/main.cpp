#include "game/Main.hpp"

#include "platform/app/Device.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/core/Memory.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

// A good size for a desktop; the game stretches to whatever size the player gives the window.
constexpr int WINDOW_WIDTH = 1280;
constexpr int WINDOW_HEIGHT = 720;

// The built assets: TOVI_ASSETS when set, otherwise the build tree's own.
std::filesystem::path assetFolder()
{
    if (const char* folder = std::getenv("TOVI_ASSETS"); folder != nullptr && *folder != '\0') {
        return folder;
    }
    return TOVI_ASSET_DIR;
}

// "--first-frame": the app starts, presents its first frame (the main menu) and ends at once, so
// that the start-up of the whole process can be timed from outside (hyperfine, perf stat).
bool firstFrameOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--first-frame") {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    platform::Memory::setUp();
    try {
        const bool firstFrame = firstFrameOnly(argc, argv);
        platform::RuntimeOptions options;
        options.window.width = WINDOW_WIDTH;
        options.window.height = WINDOW_HEIGHT;
        options.window.resizable = true;
        platform::Runtime runtime(std::move(options));
        // Sound, records, settings and services, in the user's folders named after the game.
        platform::Device device = platform::Device::desktop(runtime, "tovi-dedavuvu");
        const std::filesystem::path assets = assetFolder();
        const auto layer = platform::vector::VectorLayer::install(runtime, assets / "clips");
        const auto main =
            game::Main::create({runtime, std::move(device), layer, assets, nullptr, &std::cerr});
        if (firstFrame) {
            runtime.step();
            // What is timed is the start-up: the teardown (the audio thread's last buffer, the
            // window) is left to the system. The progress record is already on disk.
            std::fflush(nullptr);
            std::_Exit(0);
        } else {
            // Until the back key on the main menu, or the window is closed.
            runtime.run();
        }
        main->dispose();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tovi-dedavuvu: %s\n", e.what());
        return 1;
    }
    return 0;
}
