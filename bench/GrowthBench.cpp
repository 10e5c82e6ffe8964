// How a whole headless frame (offscreen window of 1280 × 720, software renderer, the 800 × 600 stage
// stretched to it) grows: with the monsters awake, in view and out of it, and with the map's width.
// A frame should grow with what is in view, not with what the stage holds.
//   BM_FrameMonstersAwake/N/V  the play scene of stage 2 (built from its map; TOVI_ASSETS names the
//                              built asset folder) with N Frankenstein's monsters awake and walking,
//                              the hero far off: in view (V = 1: spread over the first 600 map
//                              pixels, the camera at the stage's start) or out of it (V = 0: the
//                              camera moved 4,000 map pixels on after they woke). One iteration: each
//                              monster's update, then the runtime's step (input, timers, tweens, the
//                              per-frame event, drawing).
//   BM_FrameMapWidth/K         a generated castle map of 32 rows and 400 × K columns (its back wall
//                              and decoration flattened, its ground divided into strips), scaled as
//                              the play scene scales it, the camera scrolling 2 map pixels a frame
//                              over the same first 400 columns whatever K; a frame that makes new
//                              cache chunks counts too. Counter: the tiles the map holds.
#include "BenchGame.hpp"
#include "MapBenchSupport.hpp"
#include "doubles/app/HeadlessOptions.hpp"
#include "doubles/core/ManualClock.hpp"
#include "game/Components/Frankestein/FrankesteinComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr double DT = 1.0 / 60.0;

void BM_FrameMonstersAwake(benchmark::State& state)
{
    if (!BenchGame::ready(state)) {
        return;
    }
    const int count = static_cast<int>(state.range(0));
    const bool inView = state.range(1) != 0;
    BenchGame game(WIDTH, HEIGHT);
    game::Global::numPantalla = 2;
    auto scene = game::JuegoScene::create();
    game.runtime().stage().addChild(scene);
    scene->init();
    std::vector<std::shared_ptr<game::FrankesteinComponent>> monstruos;
    const int spawn = scene->spawnCameraY();
    for (int i = 0; i < count; ++i) {
        auto m = std::make_shared<game::FrankesteinComponent>(0, 0, 200, 800, *scene, spawn);
        m->posY = scene->cameraY() + 300.0;
        monstruos.push_back(std::move(m));
    }
    auto update = [&] {
        for (const auto& m : monstruos) {
            m->update(DT);
        }
    };
    // They wake in the first update, seen from the stage's start.
    update();
    scene->prota->_container->setX(-1000.0);
    if (!inView) {
        scene->mapa->setCameraX(scene->mapa->cameraX() + 4000);
    }
    game.step();
    int awake = 0;
    for (const auto& m : monstruos) {
        awake += m->active ? 1 : 0;
    }
    for (auto _ : state) {
        update();
        game.step();
    }
    state.SetLabel(std::to_string(awake) + " awake, " + (inView ? "in view" : "out of view"));
    for (const auto& m : monstruos) {
        m->removeFromScene();
    }
    scene->disposeScene();
    scene->removeFromParent(true);
}

void BM_FrameMapWidth(benchmark::State& state)
{
    const int columns = 400 * static_cast<int>(state.range(0));
    platform::ManualClock* clock = nullptr;
    platform::Runtime runtime(platform::headlessOptions(clock, WIDTH, HEIGHT));
    auto atlas =
        std::make_shared<platform::TextureAtlas>(platform::Texture::fromColor(1024, 1024, 0xff808080));
    atlas->addRegion("castle", {0, 0, 512, 512});
    auto map = std::make_shared<kit::TileMap>();
    kit::TileMap* target = map.get();
    setGameLayerAndTileCallbacks(target);
    kit::TMXTileMapLoader::loadEmbedMap(
        *map, "generated", generatedMap(columns), "Castle",
        [&atlas](const std::string&, const std::string&) { return atlas; }, 800, 600);
    // As the play scene: scaled vertically so that map pixels are square on a 16:9 window.
    auto scene = std::make_shared<platform::Sprite>();
    scene->setScaleY((double(WIDTH) / HEIGHT) / (4.0 / 3.0));
    scene->addChild(map);
    runtime.stage().addChild(scene);
    runtime.step();
    std::size_t tiles = 0;
    for (const auto& layer : map->layers()) {
        tiles += static_cast<std::size_t>(layer->numChildren());
    }
    const int lastCamera = 400 * 32 - 800;
    int camera = 0;
    for (auto _ : state) {
        camera = scrollOneFrame(*map, runtime, *clock, camera, lastCamera);
    }
    state.counters["tiles"] = static_cast<double>(tiles);
    map->dispose();
    kit::TMXTileMapLoader::dispose();
}

} // namespace

BENCHMARK(BM_FrameMonstersAwake)->ArgsProduct({{0, 100, 400, 1600}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMapWidth)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3000);
