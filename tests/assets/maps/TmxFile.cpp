/*
 * Reads a whole map in the constructor: pugixml parses the XML, then tilesets, layers and objects
 * are copied in that order into plain vectors. A layer's text passes through trim, decodeBase64
 * and zlib's uncompress before its bytes become gids. The lookup methods only search those vectors
 * and answer null or 0 when nothing matches. The pointers they return lead into the TmxFile's own
 * vectors, so they hold only while it lives and those vectors stay unchanged.
 */
#include "assets/maps/TmxFile.hpp"

#include <pugixml.hpp>
#include <stdexcept>

#include <zlib.h>

namespace {

// Gathers six bits per character and emits a byte once eight are there: "TWFu" is 19, 22, 5, 46
// and comes out as the bytes 77, 97, 110. Decoding stops at the first '=', and leftover bits under
// a full byte are dropped.
std::vector<std::uint8_t> decodeBase64(const std::string& text, const std::string& where)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    std::vector<std::uint8_t> out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        const int v = value(c);
        if (v < 0) {
            if (c == '=') {
                break;
            }
            // Blanks and line breaks inside the text land here too, so the caller trims the ends
            // first. The cast to unsigned char prints bytes above 127 as positive numbers.
            throw std::runtime_error(where + ": layer data is not one unbroken run of Base64 (found byte " +
                                     std::to_string(static_cast<int>(static_cast<unsigned char>(c))) + ")");
        }
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // Bits already emitted stay in buffer above the new ones; the cast to one byte cuts
            // them off.
            out.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    return out;
}

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    const auto e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// A node without a properties element gives an empty map, because pugixml's null nodes have no
// children to loop over.
TmxFile::Properties readProperties(pugi::xml_node node)
{
    TmxFile::Properties props;
    for (auto p : node.child("properties").children("property")) {
        props.emplace(p.attribute("name").as_string(), p.attribute("value").as_string()); // first one wins
    }
    return props;
}

} // namespace

int TmxFile::Tileset::lastGid() const
{
    const int cols = imageWidth / tileWidth;
    const int rows = imageHeight / tileWidth;
    return firstGid + cols * rows - 1;
}

std::string TmxFile::Tileset::pictureName() const
{
    const auto slash = imageSource.rfind('/');
    const std::string file = slash == std::string::npos ? imageSource : imageSource.substr(slash + 1);
    // Cuts four characters whatever they are: "img/Pantalla1.png" gives "Pantalla1". The size
    // check keeps the unsigned subtraction from wrapping on shorter names.
    return file.size() < 4 ? std::string() : file.substr(0, file.size() - 4);
}

int TmxFile::Object::integer(const std::string& key) const
{
    auto it = properties.find(key);
    if (it == properties.end()) {
        return 0;
    }
    try {
        // stoi takes the leading number, so "12abc" reads as 12; text without a number, or one too
        // big for int, throws and reads as 0.
        return std::stoi(it->second);
    } catch (const std::exception&) {
        return 0;
    }
}

TmxFile::TmxFile(const std::string& file) : path(file)
{
    pugi::xml_document doc;
    const auto result = doc.load_file(file.c_str());
    if (!result) {
        throw std::runtime_error(file + ": not XML: " + result.description());
    }
    const auto map = doc.child("map");
    if (!map) {
        throw std::runtime_error(file + ": no map element");
    }
    orientation = map.attribute("orientation").as_string();
    width = map.attribute("width").as_int();
    height = map.attribute("height").as_int();
    tileWidth = map.attribute("tilewidth").as_int();
    tileHeight = map.attribute("tileheight").as_int();
    for (auto ts : map.children("tileset")) {
        if (ts.attribute("source")) {
            throw std::runtime_error(file + ": external tileset " +
                                     std::string(ts.attribute("source").as_string()));
        }
        Tileset t;
        t.firstGid = ts.attribute("firstgid").as_int();
        t.tileWidth = ts.attribute("tilewidth").as_int();
        t.tileHeight = ts.attribute("tileheight").as_int();
        t.spacing = ts.attribute("spacing").as_int(0);
        t.margin = ts.attribute("margin").as_int(0);
        t.imageSource = ts.child("image").attribute("source").as_string();
        t.imageWidth = ts.child("image").attribute("width").as_int();
        t.imageHeight = ts.child("image").attribute("height").as_int();
        // A missing attribute reads as 0, and lastGid divides by this width.
        if (t.tileWidth <= 0) {
            throw std::runtime_error(file + ": a tileset without tilewidth");
        }
        for (auto tile : ts.children("tile")) {
            // Keyed by the id inside the tileset, not by gid. A tile listed without properties
            // still gets an entry, so tileProperties returns an empty map for it, not null.
            t.tiles[tile.attribute("id").as_int()] = readProperties(tile);
        }
        tilesets.push_back(t);
    }
    for (auto l : map.children("layer")) {
        Layer layer;
        layer.name = l.attribute("name").as_string();
        layer.properties = readProperties(l);
        const auto data = l.child("data");
        layer.encoding = data.attribute("encoding").as_string();
        layer.compression = data.attribute("compression").as_string();
        layer.rawData = data.child_value();
        const auto packed = decodeBase64(trim(layer.rawData), file + " layer " + layer.name);
        // Four bytes per cell, exactly the expected size: a stream that unpacks to more does not
        // fit and makes uncompress fail.
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        uLongf size = static_cast<uLongf>(raw.size());
        if (uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK) {
            throw std::runtime_error(file + " layer " + layer.name +
                                     ": data is not a zlib stream of width x height cells");
        }
        // uncompress sets size to the bytes it wrote and accepts a short stream, which is caught
        // here: 40 bytes for a 10 x 2 map reports 10 cells, expected 20.
        if (size != raw.size()) {
            throw std::runtime_error(file + " layer " + layer.name + ": " + std::to_string(size / 4) +
                                     " cells, expected " + std::to_string(raw.size() / 4));
        }
        for (std::size_t i = 0; i < raw.size(); i += 4) {
            // Cells are little-endian: bytes 1, 2, 0, 0 give 513. The top byte is made unsigned
            // before the shift, as it would otherwise reach the sign bit of an int.
            layer.gids.push_back(raw[i] | (raw[i + 1] << 8) | (raw[i + 2] << 16) |
                                 (static_cast<std::uint32_t>(raw[i + 3]) << 24));
        }
        layers.push_back(std::move(layer));
    }
    // Objects of all groups end up in one list in file order; which group they came from is not
    // kept.
    for (auto group : map.children("objectgroup")) {
        for (auto o : group.children("object")) {
            Object obj;
            obj.properties = readProperties(o);
            obj.name = o.attribute("name").as_string();
            obj.x = o.attribute("x").as_double();
            obj.y = o.attribute("y").as_double();
            objects.push_back(std::move(obj));
        }
    }
}

const TmxFile::Tileset* TmxFile::tilesetOf(std::uint32_t g) const
{
    for (const auto& t : tilesets) {
        // Compared in 64 bits, so a gid with its top bit set stays a large positive number and
        // does not turn negative.
        if (static_cast<std::int64_t>(g) >= t.firstGid && static_cast<std::int64_t>(g) <= t.lastGid()) {
            return &t;
        }
    }
    return nullptr;
}

const TmxFile::Properties* TmxFile::tileProperties(std::uint32_t g) const
{
    const auto* t = tilesetOf(g);
    if (t == nullptr) {
        return nullptr;
    }
    // Tiles are stored by local id: gid 105 in a tileset starting at 101 looks up tile 4.
    auto it = t->tiles.find(static_cast<int>(g) - t->firstGid);
    return it == t->tiles.end() ? nullptr : &it->second;
}

const TmxFile::Layer* TmxFile::layerWithProperty(const std::string& key) const
{
    for (const auto& l : layers) {
        if (l.properties.count(key)) {
            return &l;
        }
    }
    return nullptr;
}

const TmxFile::Layer* TmxFile::layer(const std::string& name) const
{
    for (const auto& l : layers) {
        if (l.name == name) {
            return &l;
        }
    }
    return nullptr;
}

std::uint32_t TmxFile::gid(const Layer& l, int row, int col) const
{
    // Cells outside the map read as 0, the empty cell, so callers may probe past the edges.
    // Inside, with width 400, row 2 and column 5 is index 805.
    if (row < 0 || col < 0 || row >= height || col >= width) {
        return 0;
    }
    return l.gids[static_cast<std::size_t>(row * width + col)];
}
