#include "kit/BFTiles/TMXTileMapLoader.hpp"

#include "kit/BFTiles/BFTextureAtlas.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/utils/BUtils.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include <zlib.h>

namespace kit {

namespace {

// Bounds on what a map may ask for. Each stands far above the game's own stages (404 × 27 cells,
// five layers, one tileset of 16 × 16 cells of 32 pixels on a 512-pixel picture), so that only a
// broken or hostile file meets one, and together they keep a load within about a second and
// 600 MiB.
// Cells of the map, all layers together, each a tile of its own: ten times a stage's 54,540.
constexpr long long MAX_MAP_CELLS = 1LL << 19;
// Layers of a map.
constexpr long long MAX_LAYERS = 128;
// Cells of the tilesets of a map together (each an atlas region): 256 times a stage's one tileset.
constexpr long long MAX_TILESET_CELLS = 1LL << 16;
// Pixels of a tile or of a gap between tileset cells.
constexpr long long MAX_TILE_SIZE = 4096;
// Pixels of a tileset picture's side: the largest texture a graphics card takes.
constexpr long long MAX_PICTURE_SIZE = 16384;
// A map's width or height in pixels (cells × tile size): twice it still fits an int, as the tile
// map's strip arithmetic needs. A stage is 12,928 pixels wide.
constexpr long long MAX_MAP_PIXELS = 1LL << 30;
// Gids and tile ids: cell numbers are signed 32-bit integers.
constexpr long long MAX_GID = 0x7fffffff;

struct Tileset {
    std::string name;
    long long firstGid = 0;
    long long lastGid = -1;
    int cellSize = 0;
    int spacing = 0;
    int rows = 0;
    int columns = 0;
    std::string pictureName;
    // The generated atlas (an Atlas element holding a TextureAtlas), once made.
    std::unique_ptr<pugi::xml_document> atlasXml;
    std::shared_ptr<BFTextureAtlas> atlas;
};

struct State {
    TMXTileMapLoader::LayerCallback onLayer;
    TMXTileMapLoader::TileCallback onTile;
    TMXTileMapLoader::ObjectCallback onObject;
    std::vector<Tileset> tilesets;
    // (tile gid - 1, tileset index) -> the tileset tile's properties.
    std::map<std::pair<long long, int>, PropertyRecord> tileProperties;
    int tileWidth = 0;
    int tileHeight = 0;
    double scale = 1.0;
    // Set while a load runs: the tables are in use.
    bool loading = false;
};

State& state()
{
    static State s;
    return s;
}

// What one load works with besides the shared tables.
struct Load {
    const std::string& mapName;
    const std::string& atlasName;
    const TMXTileMapLoader::AtlasProvider& atlases;
    std::shared_ptr<platform::TextureAtlas> stageAtlas;
};

[[noreturn]] void fail(const std::string& mapName, const std::string& what)
{
    throw std::runtime_error("map \"" + mapName + "\": " + what);
}

// A record of an element's <properties>; a name given twice keeps the first value in the file.
PropertyRecord readProperties(const pugi::xml_node& element)
{
    PropertyRecord record;
    for (const pugi::xml_node& p : element.child("properties").children("property")) {
        const char* name = p.attribute("name").value();
        if (!record.has(name)) {
            record.set(name, p.attribute("value").value());
        }
    }
    return record;
}

// Standard Base64 (RFC 4648). Decoding ends at the first "=" or character outside the alphabet,
// so the data must be one unbroken run.
std::vector<unsigned char> decodeBase64(std::string_view text)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') {
            return c - 'A';
        }
        if (c >= 'a' && c <= 'z') {
            return c - 'a' + 26;
        }
        if (c >= '0' && c <= '9') {
            return c - '0' + 52;
        }
        if (c == '+') {
            return 62;
        }
        if (c == '/') {
            return 63;
        }
        return -1;
    };
    std::vector<unsigned char> out;
    out.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int v = value(c);
        if (v < 0) {
            break;
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<unsigned char>((bits >> count) & 0xff));
        }
    }
    return out;
}

std::string_view trimmed(std::string_view s)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && space(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Inflates a zlib stream (RFC 1950) into exactly `size` bytes. Data beyond them is not read, so a
// hostile stream cannot make the output grow. Throws std::runtime_error with zlib's reason.
std::vector<unsigned char> inflateCells(const std::vector<unsigned char>& in, std::size_t size)
{
    std::vector<unsigned char> out(size);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw std::runtime_error("zlib cannot start");
    }
    stream.next_in = const_cast<unsigned char*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(size);
    const int result = inflate(&stream, Z_FINISH);
    const std::size_t produced = size - stream.avail_out;
    const std::string reason = stream.msg != nullptr ? stream.msg : "";
    inflateEnd(&stream);
    if (result == Z_STREAM_END || (result == Z_BUF_ERROR && stream.avail_out == 0 && size > 0)) {
        if (produced < size) {
            throw std::runtime_error("it holds " + std::to_string(produced / 4) + " cells, the map has " +
                                     std::to_string(size / 4));
        }
        return out;
    }
    if (result == Z_BUF_ERROR) {
        throw std::runtime_error(in.empty() ? "it is not Base64 + zlib (no Base64 text)"
                                            : "it is not Base64 + zlib (the zlib stream is cut short)");
    }
    throw std::runtime_error("it is not Base64 + zlib (" + (reason.empty() ? "bad zlib data" : reason) + ")");
}

// The picture's name: the source after its last "/", without its last 4 characters (".png").
std::string pictureNameOf(std::string_view source)
{
    if (const auto slash = source.rfind('/'); slash != std::string_view::npos) {
        source.remove_prefix(slash + 1);
    }
    return std::string(source.substr(0, source.size() >= 4 ? source.size() - 4 : 0));
}

// An integer attribute within [low, high]; fallback when absent. Read as pugixml reads numbers
// (leading digits, clamped to the range of long long), so every value of a usable map reads as
// before, and anything outside the bounds is refused before any sum or product is made of it.
long long bounded(const pugi::xml_node& node, const char* name, long long low, long long high,
                  long long fallback, const std::string& mapName, const std::string& where)
{
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        return fallback;
    }
    const long long value = a.as_llong();
    if (value < low || value > high) {
        fail(mapName, where + ": " + name + "=\"" + a.value() + "\" is out of range (" + std::to_string(low) +
                          " to " + std::to_string(high) + ")");
    }
    return value;
}

Tileset readTileset(const pugi::xml_node& node, int index, const std::string& mapName)
{
    Tileset t;
    t.name = node.attribute("name").value();
    const std::string where = "tileset " + std::to_string(index) + " \"" + t.name + "\"";
    t.firstGid = bounded(node, "firstgid", 0, MAX_GID, 0, mapName, where);
    t.cellSize =
        static_cast<int>(bounded(node, "tilewidth", -MAX_TILE_SIZE, MAX_TILE_SIZE, 0, mapName, where));
    t.spacing = static_cast<int>(bounded(node, "spacing", -MAX_TILE_SIZE, MAX_TILE_SIZE, 0, mapName, where));
    const pugi::xml_node image = node.child("image");
    t.pictureName = pictureNameOf(image.attribute("source").value());
    const std::string picture = where + ": its image";
    const auto width =
        static_cast<int>(bounded(image, "width", -MAX_PICTURE_SIZE, MAX_PICTURE_SIZE, 0, mapName, picture));
    const auto height =
        static_cast<int>(bounded(image, "height", -MAX_PICTURE_SIZE, MAX_PICTURE_SIZE, 0, mapName, picture));
    // Cells laid out as Tiled lays them with no margin: n cells and n - 1 gaps per row.
    const int pitch = t.cellSize + t.spacing;
    if (t.cellSize > 0 && pitch > 0 && width > 0 && height > 0) {
        t.columns = std::max(0, (width + t.spacing) / pitch);
        t.rows = std::max(0, (height + t.spacing) / pitch);
    }
    const long long cells = static_cast<long long>(t.rows) * t.columns;
    if (cells > MAX_TILESET_CELLS) {
        fail(mapName, where + " cuts its picture into " + std::to_string(t.columns) + " × " +
                          std::to_string(t.rows) + " cells, more than the " +
                          std::to_string(MAX_TILESET_CELLS) + " a map's tilesets may have");
    }
    t.lastGid = t.firstGid + cells - 1;
    if (t.lastGid > MAX_GID) {
        fail(mapName, where + ": its last gid, " + std::to_string(t.lastGid) + ", is beyond " +
                          std::to_string(MAX_GID));
    }
    return t;
}

// The atlas of a tileset's cells, in pixels of a picture drawn at pixelsPerPoint: the cells of
// the full-size picture (points) times the scale of the texture they are cut from.
std::unique_ptr<pugi::xml_document> generateAtlas(const Tileset& t, double pixelsPerPoint)
{
    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_node atlas = doc->append_child("Atlas").append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = "not_necessary";
    const int pitch = t.cellSize + t.spacing;
    for (int r = 0; r < t.rows; ++r) {
        for (int c = 0; c < t.columns; ++c) {
            pugi::xml_node sub = atlas.append_child("SubTexture");
            sub.append_attribute("name") =
                std::to_string(t.firstGid + static_cast<long long>(r) * t.columns + c).c_str();
            sub.append_attribute("x") = c * pitch * pixelsPerPoint;
            sub.append_attribute("y") = r * pitch * pixelsPerPoint;
            sub.append_attribute("width") = t.cellSize * pixelsPerPoint;
            sub.append_attribute("height") = t.cellSize * pixelsPerPoint;
        }
    }
    return doc;
}

BFTextureAtlas& atlasOf(Load& load, int index, const std::string& where)
{
    Tileset& t = state().tilesets[index];
    if (t.atlas) {
        return *t.atlas;
    }
    if (!load.stageAtlas) {
        const std::string bitmapKey = load.atlasName + "_BMP";
        const std::string xmlKey = load.atlasName + "_XML";
        try {
            load.stageAtlas = load.atlases ? load.atlases(bitmapKey, xmlKey) : nullptr;
        } catch (const std::exception& e) {
            fail(load.mapName,
                 where + ": the stage atlas \"" + load.atlasName + "\" cannot be had: " + e.what());
        }
        if (!load.stageAtlas) {
            fail(load.mapName, where + ": the stage atlas \"" + load.atlasName + "\" (" + bitmapKey + ", " +
                                   xmlKey + ") is not available");
        }
    }
    std::shared_ptr<platform::Texture> picture = load.stageAtlas->getTexture(t.pictureName);
    if (!picture) {
        fail(load.mapName, where + ": the stage atlas \"" + load.atlasName + "\" has no picture \"" +
                               t.pictureName + "\" for tileset " + std::to_string(index) + " \"" + t.name +
                               "\"");
    }
    t.atlasXml = generateAtlas(t, picture->scale());
    t.atlas = std::make_shared<BFTextureAtlas>(std::move(picture),
                                               t.atlasXml->document_element().child("TextureAtlas"));
    return *t.atlas;
}

void readLayer(Load& load, TileMap& map, const pugi::xml_node& node, int index)
{
    State& s = state();
    const std::string where =
        "layer " + std::to_string(index) + " \"" + node.attribute("name").value() + "\"";
    const int width = map.mapWidth();
    const int height = map.mapHeight();
    const std::size_t cells = static_cast<std::size_t>(width) * height;
    std::vector<unsigned char> data;
    try {
        data = inflateCells(decodeBase64(trimmed(node.child("data").text().get())), cells * 4);
    } catch (const std::runtime_error& e) {
        fail(load.mapName, where + ": the cell data " + e.what());
    }
    PropertyRecord properties = readProperties(node);
    properties.set("index", std::to_string(index));
    const bool hidden = properties.has("divide");

    const double tw = s.tileWidth * s.scale;
    const double th = s.tileHeight * s.scale;
    int tileset = -1;
    for (std::size_t n = cells; n-- > 0;) {
        const unsigned char* p = data.data() + n * 4;
        const auto g = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | std::uint32_t(p[1]) << 8 |
                                                 std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
        if (g == 0) {
            continue;
        }
        if (tileset < 0) {
            for (int t = 0; t < static_cast<int>(s.tilesets.size()); ++t) {
                if (g >= s.tilesets[t].firstGid && g <= s.tilesets[t].lastGid) {
                    tileset = t;
                    break;
                }
            }
        }
        const int row = static_cast<int>(n / width);
        const int col = static_cast<int>(n % width);
        std::shared_ptr<BFTile> tile = BFTile::create(
            tileset >= 0 ? atlasOf(load, tileset, where).getTexture(std::to_string(g)) : nullptr);
        tile->setX(col * tw);
        tile->setY(row * th);
        tile->setCol(col);
        tile->setRow(row);
        tile->setLayer(index);
        // A tile is as big as its picture unless the scale or the iPad inset says otherwise; the
        // size is set only then, as setting it measures the tile.
        if (const auto& image = tile->image();
            image && (image->texture()->width() != tw || image->texture()->height() != th)) {
            tile->setWidth(tw);
            tile->setHeight(th);
        }
        tile->setName("tile_" + std::to_string(row) + "_" + std::to_string(col));
        tile->setId(g);
        tile->setSmoothing("none");

        const auto entry = tileset >= 0 ? s.tileProperties.find({static_cast<long long>(g) - 1, tileset})
                                        : s.tileProperties.end();
        if (entry == s.tileProperties.end()) {
            map.addTile(tile, index, row, col, hidden);
        } else if (s.onTile) {
            s.onTile(tile, index, row, col, BUtils::cloneObject(entry->second));
        }
    }
    if (s.onLayer) {
        s.onLayer(map.layers()[index], properties);
    }
}

template <class Visit> void reversed(const pugi::xml_node& parent, const char* name, Visit visit)
{
    for (pugi::xml_node n = parent.last_child(); n; n = n.previous_sibling()) {
        if (std::string_view(n.name()) == name) {
            visit(n);
        }
    }
}

} // namespace

void TMXTileMapLoader::addCallbackLayers(LayerCallback callback)
{
    state().onLayer = std::move(callback);
}

void TMXTileMapLoader::addCallbackTiles(TileCallback callback)
{
    state().onTile = std::move(callback);
}

void TMXTileMapLoader::addCallbackObjects(ObjectCallback callback)
{
    state().onObject = std::move(callback);
}

void TMXTileMapLoader::loadEmbedMap(TileMap& map, const std::string& mapName, std::string_view tmx,
                                    const std::string& atlasName, const AtlasProvider& atlases,
                                    int screenWidth, int screenHeight, double scale)
{
    State& s = state();
    if (s.loading) {
        throw std::logic_error("map \"" + mapName +
                               "\": a map is loading already; a callback may not start another load");
    }
    s.loading = true;
    struct Done {
        State& s;
        ~Done() { s.loading = false; }
    } done{s};
    s.tilesets.clear();
    s.tileProperties.clear();
    s.scale = scale;
    Load load{mapName, atlasName, atlases, nullptr};

    pugi::xml_document doc;
    if (const pugi::xml_parse_result parsed = doc.load_buffer(tmx.data(), tmx.size()); !parsed) {
        fail(mapName, std::string("the TMX document does not parse: ") + parsed.description() + " at byte " +
                          std::to_string(parsed.offset));
    }
    const pugi::xml_node root = doc.child("map");
    if (!root) {
        fail(mapName, "the TMX document has no map element");
    }

    std::vector<pugi::xml_node> tilesetNodes;
    for (const pugi::xml_node& n : root.children("tileset")) {
        tilesetNodes.push_back(n);
    }
    s.tilesets.resize(tilesetNodes.size());
    long long tilesetCells = 0;
    for (int i = static_cast<int>(tilesetNodes.size()) - 1; i >= 0; --i) {
        s.tilesets[i] = readTileset(tilesetNodes[i], i, mapName);
        tilesetCells += s.tilesets[i].lastGid - s.tilesets[i].firstGid + 1;
        if (tilesetCells > MAX_TILESET_CELLS) {
            fail(mapName,
                 "its tilesets have more than " + std::to_string(MAX_TILESET_CELLS) + " cells together");
        }
        const long long offset = s.tilesets[i].firstGid - 1;
        const std::string where = "tileset " + std::to_string(i) + " \"" + s.tilesets[i].name + "\": a tile";
        reversed(tilesetNodes[i], "tile", [&](const pugi::xml_node& tile) {
            s.tileProperties.insert_or_assign(
                {bounded(tile, "id", 0, MAX_GID, 0, mapName, where) + offset, i}, readProperties(tile));
        });
    }

    const std::string mapElement = "the map element";
    s.tileWidth = static_cast<int>(bounded(root, "tilewidth", 1, MAX_TILE_SIZE, 0, mapName, mapElement));
    s.tileHeight = static_cast<int>(bounded(root, "tileheight", 1, MAX_TILE_SIZE, 0, mapName, mapElement));
    const auto width = static_cast<int>(bounded(root, "width", 1, MAX_MAP_CELLS, 0, mapName, mapElement));
    const auto height = static_cast<int>(bounded(root, "height", 1, MAX_MAP_CELLS, 0, mapName, mapElement));
    if (width < 1 || height < 1 || s.tileWidth < 1 || s.tileHeight < 1) {
        fail(mapName, "the map element needs a width, height, tilewidth and tileheight of 1 or more (found " +
                          std::to_string(width) + ", " + std::to_string(height) + ", " +
                          std::to_string(s.tileWidth) + ", " + std::to_string(s.tileHeight) + ")");
    }
    const long long cells = static_cast<long long>(width) * height;
    if (cells > MAX_MAP_CELLS) {
        fail(mapName, "the map is " + std::to_string(width) + " × " + std::to_string(height) +
                          " cells, more than the " + std::to_string(MAX_MAP_CELLS) + " a map may have");
    }
    if (static_cast<long long>(width) * s.tileWidth > MAX_MAP_PIXELS ||
        static_cast<long long>(height) * s.tileHeight > MAX_MAP_PIXELS) {
        fail(mapName, "the map is " + std::to_string(static_cast<long long>(width) * s.tileWidth) + " × " +
                          std::to_string(static_cast<long long>(height) * s.tileHeight) +
                          " pixels, more than the " + std::to_string(MAX_MAP_PIXELS) + " a side may have");
    }
    std::vector<pugi::xml_node> layerNodes;
    for (const pugi::xml_node& n : root.children("layer")) {
        layerNodes.push_back(n);
        if (static_cast<long long>(layerNodes.size()) > MAX_LAYERS) {
            fail(mapName, "the map has more than " + std::to_string(MAX_LAYERS) + " layers");
        }
    }
    if (cells * static_cast<long long>(layerNodes.size()) > MAX_MAP_CELLS) {
        fail(mapName, "its " + std::to_string(layerNodes.size()) + " layers of " + std::to_string(width) +
                          " × " + std::to_string(height) + " cells come to more than the " +
                          std::to_string(MAX_MAP_CELLS) + " cells a map may have");
    }
    map.init(width, height, s.tileWidth, s.tileHeight, static_cast<int>(layerNodes.size()), screenWidth,
             screenHeight);

    for (int i = static_cast<int>(layerNodes.size()) - 1; i >= 0; --i) {
        readLayer(load, map, layerNodes[i], i);
    }

    reversed(root, "objectgroup", [&](const pugi::xml_node& group) {
        reversed(group, "object", [&](const pugi::xml_node& object) {
            PropertyRecord record = readProperties(object);
            record.set("name", object.attribute("name").value());
            record.set("x", object.attribute("x").value());
            record.set("y", object.attribute("y").value());
            if (s.onObject) {
                s.onObject(std::move(record));
            }
        });
    });
}

void TMXTileMapLoader::dispose()
{
    State& s = state();
    if (s.loading) {
        throw std::logic_error("the tile loader cannot be disposed while it loads a map");
    }
    for (Tileset& t : s.tilesets) {
        if (t.atlas) {
            t.atlas->dispose();
        }
    }
    s.tilesets.clear();
    s.tileProperties.clear();
    s.onLayer = nullptr;
    s.onTile = nullptr;
    s.onObject = nullptr;
    s.scale = 1.0;
}

int TMXTileMapLoader::numTilesets()
{
    return static_cast<int>(state().tilesets.size());
}

int TMXTileMapLoader::numTilesetAtlases()
{
    int made = 0;
    for (const Tileset& t : state().tilesets) {
        made += t.atlas ? 1 : 0;
    }
    return made;
}

} // namespace kit
