// The monster template's frame: 100 Frankenstein's monsters updated once each in the play scene of
// stage 2 (built from its map; only the monsters are timed). TOVI_ASSETS names the built asset folder.
//   BM_MonstruosDormidos   dormant, out of view: one placement and one comparison each.
//   BM_MonstruosActivos    awake and walking, the hero far off: the walk, the placement, the removal
//                          test and the three hero tests.
//   BM_MonstruosEnLaLuz    awake, each one inside the hero's beam every frame (life topped up so that
//                          none dies): the hit path and its sparks besides.
#include "BenchGame.hpp"
#include "game/Components/Frankestein/FrankesteinComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/display/Stage.hpp"

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int MONSTRUOS = 100;
constexpr double DT = 1.0 / 60.0;

class Escena final {
public:
    Escena()
    {
        game::Global::numPantalla = 2;
        scene = game::JuegoScene::create();
        _game.runtime().stage().addChild(scene);
        scene->init();
    }
    Escena(const Escena&) = delete;
    Escena& operator=(const Escena&) = delete;
    ~Escena()
    {
        for (const auto& m : monstruos) {
            m->removeFromScene();
        }
        scene->disposeScene();
        scene->removeFromParent(true);
    }

    // MONSTRUOS monsters spread over [x, x + 600] map pixels, 300 below the top of the view, not in the
    // scene's lists (the benchmark updates them itself).
    void crear(int x)
    {
        const int S = scene->spawnCameraY();
        for (int i = 0; i < MONSTRUOS; ++i) {
            auto m = std::make_shared<game::FrankesteinComponent>(0, 0, x, x + 600, *scene, S);
            m->posY = scene->cameraY() + 300.0;
            monstruos.push_back(std::move(m));
        }
    }

    // The monsters made over [200, 800] and woken by a first update, the hero far off and his beam
    // on or off.
    void despiertos(bool disparando)
    {
        crear(200);
        update();
        auto& prota = *scene->prota;
        prota._container->setX(-1000.0);
        prota.disparando = disparando;
    }

    // The items (the monsters updated) and a label with how many are awake.
    void informar(benchmark::State& state) const
    {
        state.SetItemsProcessed(state.iterations() * MONSTRUOS);
        state.SetLabel(std::to_string(activos()) + " awake");
    }

    // How many have woken.
    int activos() const
    {
        int n = 0;
        for (const auto& m : monstruos) {
            n += m->active ? 1 : 0;
        }
        return n;
    }

    void update()
    {
        for (const auto& m : monstruos) {
            m->update(DT);
        }
    }

    std::shared_ptr<game::JuegoScene> scene;
    std::vector<std::shared_ptr<game::FrankesteinComponent>> monstruos;

private:
    BenchGame _game;
};

void BM_MonstruosDormidos(benchmark::State& state)
{
    if (!BenchGame::ready(state)) {
        return;
    }
    Escena escena;
    escena.crear(5000);
    for (auto _ : state) {
        escena.update();
    }
    escena.informar(state);
}

void BM_MonstruosActivos(benchmark::State& state)
{
    if (!BenchGame::ready(state)) {
        return;
    }
    Escena escena;
    escena.despiertos(false);
    for (auto _ : state) {
        escena.update();
    }
    escena.informar(state);
}

void BM_MonstruosEnLaLuz(benchmark::State& state)
{
    if (!BenchGame::ready(state)) {
        return;
    }
    Escena escena;
    escena.despiertos(true);
    escena.scene->prota->disparoBounds = {-2000.0, -2000.0, 6000.0, 6000.0};
    for (auto _ : state) {
        for (const auto& m : escena.monstruos) {
            m->life = 80;
        }
        escena.update();
    }
    escena.informar(state);
}

BENCHMARK(BM_MonstruosDormidos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonstruosActivos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonstruosEnLaLuz)->Unit(benchmark::kMicrosecond);

} // namespace
