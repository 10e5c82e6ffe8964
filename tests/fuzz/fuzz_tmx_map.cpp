// A stage map read through the tile loader as the play scene reads it: every callback set, a layer
// with a "divide" property divided, the map streamed a few frames, then everything disposed.
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "kit/BFTiles/TMXTileMapLoader.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The pictures of the game's tilesets and of the test maps, in one stage atlas.
std::shared_ptr<platform::TextureAtlas> stageAtlas()
{
    auto atlas =
        std::make_shared<platform::TextureAtlas>(platform::Texture::fromColor(1024, 1024, 0xff406080, 1.0));
    double x = 0.0;
    for (const char* picture : {"castillo1", "castillo2", "castillo3", "castle", "props", "t"}) {
        atlas->addRegion(picture, {x, 0.0, 128.0, 512.0});
        x += 128.0;
    }
    return atlas;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view tmx(reinterpret_cast<const char*>(data), size);
    static const auto atlas = stageAtlas();
    auto map = std::make_shared<kit::TileMap>();
    kit::TMXTileMapLoader::addCallbackLayers(
        [&map](const std::shared_ptr<kit::BFSprite>&, const kit::PropertyRecord& properties) {
            if (properties.has("divide") && map->dividedLayer() < 0) {
                map->setDividedLayer(std::stoi(properties.get("index")), 25, 3);
            }
        });
    kit::TMXTileMapLoader::addCallbackTiles(
        [&map](const std::shared_ptr<kit::BFTile>& tile, int layer, int row, int col,
               const kit::PropertyRecord&) { map->addTile(tile, layer, row, col); });
    kit::TMXTileMapLoader::addCallbackObjects([](const kit::PropertyRecord&) {});
    try {
        kit::TMXTileMapLoader::loadEmbedMap(
            *map, "fuzz", tmx, "Pantalla1", [](const std::string&, const std::string&) { return atlas; }, 800,
            600);
        for (int frame = 0; frame < 40; ++frame) {
            map->setCameraX(frame * 400.0);
            map->update();
        }
        map->resetDivideLayer();
    } catch (const std::runtime_error&) {
        // A broken map is refused with a message: what the loader must do.
    }
    kit::TMXTileMapLoader::dispose();
    map->dispose();
    return 0;
}
