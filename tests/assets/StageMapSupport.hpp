#pragma once

// Loads a built stage map the way the play scene does: through the loader, with the stage atlas
// from the built assets, flattening, hiding and dividing layers by their properties and putting
// property tiles on the map.
#include "assets/maps/StageFacts.hpp"
#include "game/Assets_0_5x.hpp"
#include "game/Assets_1x.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "kit/BFTiles/TMXTileMapLoader.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

struct PropertyTile {
    std::shared_ptr<kit::BFTile> tile;
    int layer;
    int row;
    int col;
    kit::PropertyRecord properties;
};

struct LoadedStage {
    std::shared_ptr<kit::TileMap> map = std::make_shared<kit::TileMap>();
    std::vector<kit::PropertyRecord> objects;
    std::vector<PropertyTile> propertyTiles;
    std::vector<kit::PropertyRecord> layers;
};

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where the pictures for a person to look at go: $TOVI_SCREENSHOTS, else screenshots/ in the
// folder the tests run in (the build tree).
inline std::string screenshotPath(const std::string& name)
{
    const char* chosen = std::getenv("TOVI_SCREENSHOTS");
    const std::filesystem::path folder =
        chosen != nullptr ? chosen : std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

inline std::string assetFolder()
{
    return std::getenv("TOVI_ASSETS");
}

// The stage atlas as the game's asset cache gives it, from the full-size or the half-size set.
inline kit::TMXTileMapLoader::AtlasProvider builtAtlases(bool halfSize = false)
{
    return [halfSize](const std::string& bitmapKey, const std::string& xmlKey) {
        const std::string root = assetFolder() + "/";
        if (halfSize) {
            return platform::TextureAtlas::fromFiles(root + std::string(game::Assets_0_5x::file(bitmapKey)),
                                                     root + std::string(game::Assets_0_5x::file(xmlKey)),
                                                     0.5);
        }
        return platform::TextureAtlas::fromFiles(root + std::string(game::Assets_1x::file(bitmapKey)),
                                                 root + std::string(game::Assets_1x::file(xmlKey)));
    };
}

// Loads the stage's map (always the full-size file) with cameraY set first, as the scene does.
inline LoadedStage loadStage(const StageFacts& stage, int cameraY = 180, bool halfSize = false)
{
    LoadedStage loaded;
    kit::TileMap& map = *loaded.map;
    // Lambdas capture the record by reference; it is returned only after the load.
    kit::TMXTileMapLoader::addCallbackLayers(
        [&loaded](const std::shared_ptr<kit::BFSprite>& layer, const kit::PropertyRecord& properties) {
            loaded.layers.push_back(properties);
            if (properties.get("flatten") == "true") {
                layer->flatten();
            }
            if (properties.get("draw") == "false") {
                layer->setVisible(false);
            }
            if (properties.has("divide")) {
                loaded.map->setDividedLayer(std::stoi(properties.get("index")),
                                            std::stoi(properties.get("divide")), 3);
            }
        });
    kit::TMXTileMapLoader::addCallbackTiles([&loaded](const std::shared_ptr<kit::BFTile>& tile, int layer,
                                                      int row, int col, kit::PropertyRecord properties) {
        loaded.map->addTile(tile, layer, row, col);
        loaded.propertyTiles.push_back({tile, layer, row, col, std::move(properties)});
    });
    kit::TMXTileMapLoader::addCallbackObjects(
        [&loaded](kit::PropertyRecord record) { loaded.objects.push_back(std::move(record)); });
    map.setCameraY(cameraY);
    const std::string name = "Mapa_" + std::to_string(stage.number);
    kit::TMXTileMapLoader::loadEmbedMap(map, name, readFile(stage.mapPath()), stage.atlas,
                                        builtAtlases(halfSize), 800, 600);
    map.setTouchable(false);
    // The callbacks hold this function's record: none may outlive it.
    kit::TMXTileMapLoader::addCallbackLayers(nullptr);
    kit::TMXTileMapLoader::addCallbackTiles(nullptr);
    kit::TMXTileMapLoader::addCallbackObjects(nullptr);
    return loaded;
}
