#pragma once

// What the map benchmarks share: the built stage-1 map with its stage atlas, and the game's layer and
// tile callbacks of the kit's TMX loader.
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "kit/BFTiles/TMXTileMapLoader.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

struct BuiltStageMap {
    std::string tmx;                               // the map's TMX text
    std::shared_ptr<platform::TextureAtlas> atlas; // the stage atlas its tiles are cut from
};

// Mapa_1 and Pantalla1 at full size from the built asset folder that TOVI_ASSETS names; when it names
// none, state is marked skipped and nothing is given.
inline std::optional<BuiltStageMap> loadStageOne(benchmark::State& state)
{
    const char* assets = std::getenv("TOVI_ASSETS");
    if (assets == nullptr) {
        state.SkipWithError("TOVI_ASSETS does not name the built asset folder");
        return std::nullopt;
    }
    const std::string root = std::string(assets) + "/1x/";
    std::ifstream in(root + "Mapa_1.tmx", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return BuiltStageMap{text.str(), platform::TextureAtlas::fromFiles(root + "Pantalla1_BMP.png",
                                                                       root + "Pantalla1_XML.xml")};
}

// The game's layer and tile callbacks: layers flattened, hidden or divided by their properties, property
// tiles placed on target, the map being loaded (set before each load, kept until the loader's dispose).
inline void setGameLayerAndTileCallbacks(kit::TileMap*& target)
{
    kit::TMXTileMapLoader::addCallbackLayers(
        [&target](const std::shared_ptr<kit::BFSprite>& layer, const kit::PropertyRecord& properties) {
            if (properties.get("flatten") == "true") {
                layer->flatten();
            }
            if (properties.get("draw") == "false") {
                layer->setVisible(false);
            }
            if (properties.has("divide")) {
                target->setDividedLayer(std::stoi(properties.get("index")),
                                        std::stoi(properties.get("divide")), 3);
            }
        });
    kit::TMXTileMapLoader::addCallbackTiles(
        [&target](const std::shared_ptr<kit::BFTile>& tile, int layer, int row, int col,
                  kit::PropertyRecord) { target->addTile(tile, layer, row, col); });
}
