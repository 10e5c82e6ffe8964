#pragma once

// What the map benchmarks share: the built stage-1 map with its stage atlas, and the game's layer and
// tile callbacks of the kit's TMX loader.
#include "doubles/core/ManualClock.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "kit/BFTiles/TMXTileMapLoader.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <zlib.h>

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

inline std::string base64(const std::vector<unsigned char>& bytes)
{
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? ALPHABET[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? ALPHABET[n & 63] : '=';
    }
    return out;
}

// One layer's data element text: Base64 of the zlib stream of the cells.
inline std::string layerData(const std::vector<std::uint32_t>& cells)
{
    std::vector<unsigned char> raw;
    for (const std::uint32_t c : cells) {
        for (int b = 0; b < 4; ++b) {
            raw.push_back(static_cast<unsigned char>(c >> (8 * b)));
        }
    }
    uLongf size = compressBound(raw.size());
    std::vector<unsigned char> packed(size);
    compress(packed.data(), &size, raw.data(), raw.size());
    packed.resize(size);
    return base64(packed);
}

// A castle-like map of columns × 32 cells: a full back wall, decoration on every third cell, and a
// main layer of ground (its top row carrying edges) to be divided, with 300 objects over its first
// 400 columns. Its tiles are cut from an atlas named "Castle".
inline std::string generatedMap(int columns)
{
    constexpr int ROWS = 32;
    constexpr int OBJECTS = 300;
    const int COLUMNS = columns;
    std::ostringstream tmx;
    tmx << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
           "width=\""
        << COLUMNS << "\" height=\"" << ROWS << "\" tilewidth=\"32\" tileheight=\"32\">\n"
        << " <tileset firstgid=\"1\" name=\"castle\" tilewidth=\"32\" tileheight=\"32\">\n"
        << "  <image source=\"tilesets/castle.png\" width=\"512\" height=\"512\"/>\n";
    for (int id = 0; id < 8; ++id) {
        tmx << "  <tile id=\"" << id << "\"><properties><property name=\"up\" value=\"true\"/>"
            << (id % 2 ? "<property name=\"left\" value=\"true\"/>" : "") << "</properties></tile>\n";
    }
    tmx << " </tileset>\n";
    std::vector<std::uint32_t> wall(COLUMNS * ROWS);
    std::vector<std::uint32_t> decoration(COLUMNS * ROWS, 0);
    std::vector<std::uint32_t> ground(COLUMNS * ROWS, 0);
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        const int row = i / COLUMNS;
        wall[i] = 100 + i % 16;
        decoration[i] = i % 3 == 0 ? 130 + i % 40 : 0;
        ground[i] = row == 22 ? 1 + i % 8 : row > 22 ? 20 + i % 12 : 0;
    }
    const auto layer = [&](const char* name, const char* property, const std::vector<std::uint32_t>& cells) {
        tmx << " <layer name=\"" << name << "\" width=\"" << COLUMNS << "\" height=\"" << ROWS << "\">\n"
            << "  <properties>" << property << "</properties>\n"
            << "  <data encoding=\"base64\" compression=\"zlib\">\n   " << layerData(cells)
            << "\n  </data>\n </layer>\n";
    };
    layer("fondo", "<property name=\"flatten\" value=\"true\"/>", wall);
    layer("decorado", "<property name=\"flatten\" value=\"true\"/>", decoration);
    layer("principal", "<property name=\"divide\" value=\"25\"/>", ground);
    tmx << " <objectgroup name=\"objetos\">\n";
    for (int i = 0; i < OBJECTS; ++i) {
        tmx << "  <object id=\"" << i + 1 << "\" name=\"rata_" << i << "\" x=\"" << 40 * i << "\" y=\"639\">"
            << "<properties><property name=\"min\" value=\"" << i << "\"/><property name=\"max\" value=\""
            << i + 9 << "\"/></properties><point/></object>\n";
    }
    tmx << " </objectgroup>\n</map>\n";
    return tmx.str();
}

// One frame of a map scrolling 2 map pixels a frame from camera 0 to last and over again (the divided
// layer made afresh at each new pass): the camera moved, the strips streamed, the clock on by a frame
// and the runtime's step. Returns the camera's new place.
inline int scrollOneFrame(kit::TileMap& map, platform::Runtime& runtime, platform::ManualClock& clock,
                          int camera, int last)
{
    camera = camera >= last ? 0 : camera + 2;
    if (camera == 0) {
        map.resetDivideLayer();
    }
    map.setCameraX(camera);
    map.update();
    clock.advance(1000.0 / 60.0);
    runtime.step();
    return camera;
}

// The pixels that the flatten caches of a map's layers and strips hold now.
inline std::size_t cachePixels(const kit::TileMap& map)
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
