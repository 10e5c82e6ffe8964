// One headless frame (offscreen window, software renderer, 800 × 600) of the stage-1 map as the
// play scene shows it: the backdrop, three flattened layers as wide as the stage, the divided main
// layer streaming its strips, the camera scrolling 2 pixels a frame at its lowest 4:3 view.
// TOVI_ASSETS names the built asset folder. Counters: the flatten caches' pixels held at most
// (MiB at 4 bytes a pixel) and the slowest frame (a frame that makes a new cache chunk).
#include "MapBenchSupport.hpp"
#include "doubles/app/HeadlessOptions.hpp"
#include "doubles/core/ManualClock.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/TMXTileMapLoader.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr int MAX_SCROLL_X = 12050;
constexpr int LOWEST_VIEW = 180;

std::size_t cachePixels(const kit::TileMap& map)
{
    std::size_t pixels = 0;
    for (const auto& layer : map.layers()) {
        pixels += layer->cachedPixels();
    }
    for (const auto& strip : map.strips()) {
        pixels += strip->cachedPixels();
    }
    return pixels;
}

void BM_StageMapFrameScrolling(benchmark::State& state)
{
    const auto stage = loadStageOne(state);
    if (!stage) {
        return;
    }
    const auto& atlas = stage->atlas;

    platform::ManualClock* clock = nullptr;
    platform::Runtime runtime(platform::headlessOptions(clock));
    auto backdrop = std::make_shared<platform::Image>(atlas->getTexture("fondo_trasero01"));
    backdrop->setSmoothing("none");
    runtime.stage().addChild(backdrop);

    auto map = std::make_shared<kit::TileMap>();
    kit::TileMap* target = map.get();
    setGameLayerAndTileCallbacks(target);
    map->setCameraY(LOWEST_VIEW);
    kit::TMXTileMapLoader::loadEmbedMap(
        *map, "Mapa_1", stage->tmx, "Pantalla1",
        [&atlas](const std::string&, const std::string&) { return atlas; }, 800, 600);
    runtime.stage().addChild(map);
    runtime.step();

    std::size_t most = 0;
    double slowest = 0.0;
    int camera = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        camera = camera >= MAX_SCROLL_X ? 0 : camera + 2;
        if (camera == 0) {
            map->resetDivideLayer();
        }
        map->setCameraX(camera);
        map->update();
        clock->advance(1000.0 / 60.0);
        runtime.step();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, ms);
        most = std::max(most, cachePixels(*map));
    }
    state.counters["cache_MiB"] = most * 4.0 / (1024 * 1024);
    state.counters["slowest_ms"] = slowest;
    kit::TMXTileMapLoader::dispose();
}

} // namespace

BENCHMARK(BM_StageMapFrameScrolling)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6025)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
