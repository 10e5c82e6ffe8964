// A boss fight of each stage, on the stage's own map: the camera at the end of the scroll, the hero
// in the arena with his beam on, the boss awake and fighting (moving, attacking, throwing its
// minions). The boss's life and the hero's lives are topped up between frames, untimed, so that
// every timed frame is a frame of the fight. TOVI_ASSETS names the built asset folder.
//   BM_BossFightUpdate/N  the scene's own frame on stage N (the boss's states, its tests and its bar,
//                         its projectiles and minions, the rest of the scene), without drawing.
//   BM_BossFightFrame/N   one whole headless frame (offscreen window, software renderer, 800 × 600).
#include "BenchGame.hpp"
#include "game/Components/MonstruoFinal/MonstruoFinalComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/core/Event.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Stage.hpp"

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr double FRAME_MS = BenchGame::FRAME_MS;

class Pelea final {
public:
    explicit Pelea(int stage)
    {
        game::Global::numPantalla = stage;
        scene = game::JuegoScene::create();
        _game.runtime().stage().addChild(scene);
        scene->init();
        _game.runtime().stage().addEventListener<platform::EnterFrameEvent>(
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
    }

    // Keeps the fight going: the boss never dies, the hero never falls.
    void cuidar()
    {
        boss->life = boss->MAX_LIFE;
        scene->prota->vidas = 5;
        scene->empezar = true;
    }

    void step() { _game.step(); }

    std::shared_ptr<game::JuegoScene> scene;
    std::shared_ptr<game::MonstruoFinalComponent> boss;

private:
    BenchGame _game;
};

// The fight on stage range(0), each timed iteration one frame as frame(pelea) makes it.
template <class Frame> void pelear(benchmark::State& state, Frame frame)
{
    if (!BenchGame::ready(state)) {
        return;
    }
    Pelea pelea(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        pelea.cuidar();
        state.ResumeTiming();
        frame(pelea);
    }
    state.SetLabel(std::to_string(pelea.scene->componentsCollection.size()) +
                   " active components at the end");
}

void BM_BossFightUpdate(benchmark::State& state)
{
    pelear(state, [](Pelea& pelea) { pelea.scene->update(FRAME_MS / 1000.0); });
}

void BM_BossFightFrame(benchmark::State& state)
{
    pelear(state, [](Pelea& pelea) { pelea.step(); });
}

} // namespace

BENCHMARK(BM_BossFightUpdate)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BossFightFrame)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
