// A boss fight of each stage, on the stage's own map: the camera at the end of the scroll, the hero
// in the arena with his beam on, the boss awake and fighting (moving, attacking, throwing its
// minions). The boss's life and the hero's lives are topped up between frames, untimed, so that
// every timed frame is a frame of the fight. TOVI_ASSETS names the built asset folder.
//   BM_BossFightUpdate/N  the scene's own frame on stage N (the boss's states, its tests and its bar,
//                         its projectiles and minions, the rest of the scene), without drawing.
//   BM_BossFightFrame/N   one whole headless frame (offscreen window, software renderer, 800 × 600).
#include "game/Assets.hpp"
#include "game/Components/MonstruoFinal/MonstruoFinalComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/ManualClock.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sound/ManualSoundSystem.hpp"

#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;

class Pelea final {
public:
    explicit Pelea(int stage) : _runtime(options()), _sounds(platform::ManualSoundSystem::create(64))
    {
        game::Global::reset();
        game::Global::runtime = &_runtime;
        game::Global::resolution = {800.0, 600.0};
        game::Assets::setAssetFolder(std::getenv("TOVI_ASSETS"));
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

        game::Global::numPantalla = stage;
        scene = game::JuegoScene::create();
        _runtime.stage().addChild(scene);
        scene->init();
        _runtime.stage().addEventListener<platform::EnterFrameEvent>(
            platform::Event::ENTER_FRAME,
            [this](platform::EnterFrameEvent& e) { scene->update(e.passedTime()); });
        if (stage == 1) {
            scene->pulsarEmpezar();
            scene->quitarBocata();
        }
        for (const auto& c : scene->inactiveComponentsCollection) {
            if (auto found = std::dynamic_pointer_cast<game::MonstruoFinalComponent>(c)) {
                boss = found;
            }
        }
        scene->mapa->setCameraX(scene->MAX_SCROLL_X);
        auto& body = *scene->prota->body;
        body.setPos(scene->MAX_SCROLL_X + 250.0, body.getPosY() * game::JuegoScene::PIXEL_METER);
        scene->prota->disparar();
        // The fade-in, and a few seconds of the fight.
        for (int i = 0; i < 400; ++i) {
            cuidar();
            step();
        }
    }
    Pelea(const Pelea&) = delete;
    Pelea& operator=(const Pelea&) = delete;
    ~Pelea()
    {
        scene->disposeScene();
        scene->removeFromParent(true);
        game::Assets::disposeAll();
        kit::BAudioManager::init();
        game::Global::reset();
    }

    // Keeps the fight going: the boss never dies, the hero never falls.
    void cuidar()
    {
        boss->life = boss->MAX_LIFE;
        scene->prota->vidas = 5;
        scene->empezar = true;
    }

    void step()
    {
        _runtime.manualClock()->advance(FRAME_MS);
        _runtime.step();
    }

    std::shared_ptr<game::JuegoScene> scene;
    std::shared_ptr<game::MonstruoFinalComponent> boss;

private:
    static platform::RuntimeOptions options()
    {
        platform::RuntimeOptions o;
        o.headless = true;
        return o;
    }

    platform::Runtime _runtime;
    std::shared_ptr<platform::ManualSoundSystem> _sounds;
};

bool ready(benchmark::State& state)
{
    if (std::getenv("TOVI_ASSETS") == nullptr) {
        state.SkipWithError("TOVI_ASSETS does not name the built asset folder");
        return false;
    }
    return true;
}

void BM_BossFightUpdate(benchmark::State& state)
{
    if (!ready(state)) {
        return;
    }
    Pelea pelea(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        pelea.cuidar();
        state.ResumeTiming();
        pelea.scene->update(FRAME_MS / 1000.0);
    }
    state.SetLabel(std::to_string(pelea.scene->componentsCollection.size()) +
                   " active components at the end");
}

void BM_BossFightFrame(benchmark::State& state)
{
    if (!ready(state)) {
        return;
    }
    Pelea pelea(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        pelea.cuidar();
        state.ResumeTiming();
        pelea.step();
    }
    state.SetLabel(std::to_string(pelea.scene->componentsCollection.size()) +
                   " active components at the end");
}

} // namespace

BENCHMARK(BM_BossFightUpdate)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BossFightFrame)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
