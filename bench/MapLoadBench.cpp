// Loading a stage map through the kit's TMX loader: a generated map of 400 × 32 cells with three
// layers (one divided into strips of 25 columns, the others flattened) and 300 objects, and the
// built stage-1 map with its stage atlas (TOVI_ASSETS names the built asset folder). The stage
// atlas is already in the asset cache, as in the game; one iteration is the whole load with the
// game's three callbacks, followed (untimed) by the map's disposal.
#include "MapBenchSupport.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/TMXTileMapLoader.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// The game's callbacks, objects kept.
void setGameCallbacks(kit::TileMap*& target, std::vector<kit::PropertyRecord>& objects)
{
    setGameLayerAndTileCallbacks(target);
    kit::TMXTileMapLoader::addCallbackObjects(
        [&objects](kit::PropertyRecord record) { objects.push_back(std::move(record)); });
}

void load(benchmark::State& state, const std::string& name, const std::string& tmx,
          const std::string& atlasName, const std::shared_ptr<platform::TextureAtlas>& atlas)
{
    kit::TileMap* target = nullptr;
    std::vector<kit::PropertyRecord> objects;
    setGameCallbacks(target, objects);
    const kit::TMXTileMapLoader::AtlasProvider provider = [&atlas](const std::string&, const std::string&) {
        return atlas;
    };
    for (auto _ : state) {
        auto map = std::make_shared<kit::TileMap>();
        target = map.get();
        objects.clear();
        kit::TMXTileMapLoader::loadEmbedMap(*map, name, tmx, atlasName, provider, 800, 600);
        benchmark::DoNotOptimize(map);
        state.PauseTiming();
        map->dispose();
        map.reset();
        state.ResumeTiming();
    }
    kit::TMXTileMapLoader::dispose();
    state.counters["objects"] = static_cast<double>(objects.size());
    state.SetLabel(name);
}

void BM_MapLoad400x32ThreeLayers(benchmark::State& state)
{
    const std::string tmx = generatedMap(400);
    auto atlas =
        std::make_shared<platform::TextureAtlas>(platform::Texture::fromColor(1024, 1024, 0xff808080));
    atlas->addRegion("castle", {0, 0, 512, 512});
    load(state, "generated 400 x 32", tmx, "Castle", atlas);
}

void BM_MapLoadMapa1(benchmark::State& state)
{
    if (const auto stage = loadStageOne(state)) {
        load(state, "Mapa_1", stage->tmx, "Pantalla1", stage->atlas);
    }
}

} // namespace

BENCHMARK(BM_MapLoad400x32ThreeLayers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MapLoadMapa1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
