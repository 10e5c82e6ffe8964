// The soak: the whole game, headless, played for a number of frames by the scripted player with
// bursts of random keys and clicks, across the three stages. It prints what happened and the
// resident memory, and fails (exit status 1) when a frame threw.
//
//   soak [--frames N] [--seed S] [--size WIDTHxHEIGHT]
//
// Defaults: 20,000 frames, seed 1, an 800 x 600 window. The built assets come from TOVI_ASSETS, else from the
// build tree; SDL runs on its offscreen video and dummy audio drivers unless told otherwise.
#include "SoakRun.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/core/Memory.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

long long number(std::string_view flag, const char* text)
{
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || value < 0) {
        std::cerr << "soak: " << flag << " wants a whole number, not \"" << text << "\"\n";
        std::exit(2);
    }
    return value;
}

// Set by SIGINT and SIGTERM: the run ends after the frame in progress and still reports. Installed
// before SDL starts, which then leaves the signals to us instead of turning them into quit events
// that a headless run never reads.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void requestStop(int)
{
    stopRequested = 1;
}

} // namespace

// Fontconfig keeps its font caches for the life of the process and frees them only in FcFini, which
// the libraries that draw the screens' text (pango under librsvg) never call; the leak checker of
// sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv)
{
    long long frames = 20000;
    std::uint64_t seed = 1;
    int width = 800;
    int height = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = number(arg, argv[++i]);
        } else if (arg == "--size" && i + 1 < argc) {
            const std::string size = argv[++i];
            const std::size_t x = size.find('x');
            if (x == std::string::npos) {
                std::cerr << "soak: --size wants WIDTHxHEIGHT, not \"" << size << "\"\n";
                return 2;
            }
            width = static_cast<int>(number(arg, size.substr(0, x).c_str()));
            height = static_cast<int>(number(arg, size.substr(x + 1).c_str()));
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<std::uint64_t>(number(arg, argv[++i]));
        } else {
            std::cerr << "usage: soak [--frames N] [--seed S] [--size WIDTHxHEIGHT]\n";
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("TOVI_ASSETS", TOVI_SOAK_ASSETS, 0);

    // As the game's own main does, so that its memory behaves as in play.
    platform::Memory::setUp();
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    kit::BRandom::seed(seed);
    const auto start = std::chrono::steady_clock::now();
    game::test::SoakRun soak(seed, std::cout, width, height);
    soak.run(frames, [] { return stopRequested != 0; });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto& f = soak.figures();
    std::cout << "soak: seed " << seed << ", window " << width << " x " << height << "\n"
              << "frames " << f.frames << " in " << seconds << " s\n"
              << "launches " << f.launches << ", stages built " << f.stages << ", deaths " << f.deaths
              << ", stage ends " << f.stageEnds << ", exceptions " << f.exceptions << "\n"
              << "frames played in stage 1, 2, 3: " << f.stageFrames[1] << ", " << f.stageFrames[2] << ", "
              << f.stageFrames[3] << "\n"
              << "resident memory (KiB): start " << f.rssStart << ", first stage built " << f.rssFirstStage
              << ", highest after it " << f.rssPeak << ", end " << f.rssEnd << "\n";
    for (int n = 1; n <= 3; ++n) {
        std::cout << "stage " << n << " built " << f.builds[n]
                  << " times; just after its first and last build: "
                  << "resident " << f.rssFirst[n] << " and " << f.rssLast[n] << " KiB, heap in use "
                  << f.heapFirst[n] << " and " << f.heapLast[n] << " KiB\n";
    }
    if (stopRequested != 0) {
        std::cout << "stopped by a signal before the frames asked for\n";
    }
    return f.exceptions == 0 ? 0 : 1;
}
