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

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

constexpr int COLUMNS = 400;
constexpr int ROWS = 32;
constexpr int OBJECTS = 300;

std::string base64(const std::vector<unsigned char>& bytes)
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
std::string layerData(const std::vector<std::uint32_t>& cells)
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

// A castle-like map: a full back wall, decoration on every third cell, and a main layer of
// ground (its top row carrying edges) to be divided.
std::string generatedMap()
{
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
    const std::string tmx = generatedMap();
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
