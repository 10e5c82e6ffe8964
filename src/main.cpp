#include "game/Main.hpp"

#include "platform/app/Device.hpp"
#include "platform/app/RasteriserCheck.hpp"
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

bool hasArgument(int argc, char** argv, std::string_view wanted)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == wanted) {
            return true;
        }
    }
    return false;
}

// The game's own program, to run again as the probe of the default GL renderer.
std::string ownProgram(const char* argv0)
{
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::string(argv0) : self.string();
}

} // namespace

int main(int argc, char** argv)
{
    if (hasArgument(argc, argv, platform::RasteriserCheck::PRINT_ARGUMENT)) {
        // The probe of the window's renderer: what SDL's default renderer draws with, then the end.
        std::printf("%s\n", platform::RasteriserCheck::defaultGlRenderer().c_str());
        return 0;
    }
    platform::Memory::setUp();
    try {
        // "--first-frame": the app starts, presents its first frame (the main menu) and ends at
        // once, so that the start-up of the whole process can be timed from outside (hyperfine,
        // perf stat).
        const bool firstFrame = hasArgument(argc, argv, "--first-frame");
        platform::RuntimeOptions options;
        options.window.width = WINDOW_WIDTH;
        options.window.height = WINDOW_HEIGHT;
        options.window.resizable = true;
        options.window.glRendererProbe = {ownProgram(argv[0]),
                                          std::string(platform::RasteriserCheck::PRINT_ARGUMENT)};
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
