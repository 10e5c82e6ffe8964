// The app's screens in a 1280 × 720 headless window (offscreen window, software renderer) on the
// device's doubles and the built assets (TOVI_ASSETS names the folder).
//   BM_AppStartUp        Main's whole start-up (sounds on the sound double, the progress record, the
//                        menu built) and the first frame that draws the menu; its teardown not timed.
//   BM_MenuPageChange    one frame that changes the menu's page (main page to the instructions and
//                        back, alternately), both pages shown before: their pieces come from the cache.
//   BM_MenuFrame         one frame of the main page standing still (drawn from the cache).
#include "doubles/app/DeviceDoubles.hpp"
#include "doubles/app/HeadlessOptions.hpp"
#include "doubles/core/ManualClock.hpp"
#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/screens/Menu.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <benchmark/benchmark.h>

namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;

std::filesystem::path assets()
{
    const char* folder = std::getenv("TOVI_ASSETS");
    return folder != nullptr ? folder : "assets";
}

class App final {
public:
    App()
        : _records(std::filesystem::temp_directory_path() / "tovi-screens-bench"),
          _runtime(platform::headlessOptions(_clock, 1280, 720)), _doubles(_records),
          _layer(platform::vector::VectorLayer::install(_runtime, assets() / "clips"))
    {
    }
    ~App()
    {
        if (_main) {
            _main->dispose();
        }
        std::filesystem::remove_all(_records);
    }

    void start()
    {
        _main = game::Main::create({_runtime, _doubles.device(_runtime), _layer, assets(), nullptr, &_trace});
        step();
    }
    void step()
    {
        _clock->advance(FRAME_MS);
        _runtime.step();
    }
    game::Menu& menu()
    {
        const auto root = game::Global::game.lock();
        if (!root) {
            throw std::logic_error("the app has not started");
        }
        return *root->menu;
    }
    void stop()
    {
        _main->dispose();
        _main.reset();
    }

private:
    std::filesystem::path _records;
    // The runtime's clock, which it owns; set before the runtime is made.
    platform::ManualClock* _clock = nullptr;
    platform::Runtime _runtime;
    platform::DeviceDoubles _doubles;
    std::shared_ptr<platform::vector::VectorLayer> _layer;
    std::ostringstream _trace;
    std::shared_ptr<game::Main> _main;
};

void BM_AppStartUp(benchmark::State& state)
{
    App app;
    for (auto _ : state) {
        app.start();
        state.PauseTiming();
        app.stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppStartUp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MenuPageChange(benchmark::State& state)
{
    App app;
    app.start();
    bool instructions = false;
    for (auto _ : state) {
        instructions = !instructions;
        if (instructions) {
            app.menu().quitarMenu();
            app.menu().mostrarInsrtucciones();
        } else {
            app.menu().quitarInsrtucciones();
            app.menu().mostrarMenu();
        }
        app.step();
    }
}
BENCHMARK(BM_MenuPageChange)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MenuFrame(benchmark::State& state)
{
    App app;
    app.start();
    app.step();
    for (auto _ : state) {
        app.step();
    }
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
