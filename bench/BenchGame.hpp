#pragma once

// What the play-scene benchmarks share: the headless runtime on a manual clock and what the app sets
// up before a scene is built (the built assets that TOVI_ASSETS names, the music and the effects on a
// silent sound system), all undone when it goes.
#include "doubles/app/HeadlessOptions.hpp"
#include "doubles/core/ManualClock.hpp"
#include "doubles/sound/ManualSoundSystem.hpp"
#include "game/Assets.hpp"
#include "game/Global.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "platform/app/Runtime.hpp"

#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

// The app around a play scene. Whoever builds a scene on its stage disposes of it (disposeScene, then
// out of the stage) before this goes.
class BenchGame final {
public:
    // One frame at 60 frames a second, milliseconds.
    static constexpr double FRAME_MS = 1000.0 / 60.0;

    // False, and state marked skipped, when TOVI_ASSETS names no built asset folder.
    static bool ready(benchmark::State& state)
    {
        if (std::getenv("TOVI_ASSETS") == nullptr) {
            state.SkipWithError("TOVI_ASSETS does not name the built asset folder");
            return false;
        }
        return true;
    }

    BenchGame()
        : _runtime(platform::headlessOptions(_clock)), _sounds(platform::ManualSoundSystem::create(64))
    {
        game::Global::reset();
        game::Global::runtime = &_runtime;
        game::Global::resolution = {800.0, 600.0};
        const char* assets = std::getenv("TOVI_ASSETS");
        game::Assets::setAssetFolder(assets != nullptr ? assets : "assets");
        game::Assets::setContentScaleFactor(1.0);
        kit::BAudioManager::init();
        auto music = [this](const char* name) { return std::make_shared<kit::BMusic>(_sounds->load(name)); };
        game::Global::sMusica1 = music("m1");
        game::Global::sMusica2 = music("m2");
        game::Global::sMusica3 = music("m3");
        for (auto* effect :
             {&game::Global::sSaltar, &game::Global::sGolpe, &game::Global::sCaer, &game::Global::sGanar,
              &game::Global::sMorir, &game::Global::sGrito1, &game::Global::sGrito2, &game::Global::sMoneda,
              &game::Global::sRayo, &game::Global::sLuz1, &game::Global::sCorazon, &game::Global::sNubrika,
              &game::Global::sFinBien, &game::Global::sFinMal}) {
            *effect = kit::BSound::create(_sounds->load("effect"));
        }
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;
    ~BenchGame()
    {
        game::Assets::disposeAll();
        kit::BAudioManager::init();
        game::Global::reset();
    }

    platform::Runtime& runtime() { return _runtime; }

    // One whole headless frame: the clock on by a frame, then the runtime's step.
    void step()
    {
        _clock->advance(FRAME_MS);
        _runtime.step();
    }

private:
    // The runtime's clock, which it owns; set before the runtime is made.
    platform::ManualClock* _clock = nullptr;
    platform::Runtime _runtime;
    std::shared_ptr<platform::ManualSoundSystem> _sounds;
};
