/*
 * Turns a StageMap into TMX text by building an XML document in memory: the tileset first, then
 * the tile layers, then one object group. Each layer's cells become 32-bit tile numbers, which are
 * compressed with zlib and written as base64 text. Saving puts that same text into a file.
 */
#include "TmxWriter.hpp"

#include "MapError.hpp"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include <zlib.h>

namespace mapgen {

namespace {

// Adds no element at all for an empty list, so tiles, layers and objects without properties stay
// bare.
void writeProperties(pugi::xml_node parent, const Properties& props)
{
    if (props.empty()) {
        return;
    }
    auto node = parent.append_child("properties");
    for (const auto& [k, v] : props) {
        auto p = node.append_child("property");
        p.append_attribute("name") = k.c_str();
        p.append_attribute("value") = v.c_str();
    }
}

} // namespace

// Packs three bytes into 24 bits and emits them as four 6-bit characters: 77, 97, 110 become TWFu.
// A remainder of one or two bytes is padded with = to four characters, so 77 alone becomes TQ==.
// Empty input gives an empty string.
std::string TmxWriter::base64(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (i + 1 == bytes.size()) {
        const unsigned v = bytes[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string TmxWriter::encodeLayer(const std::vector<int>& cells, int firstGid)
{
    std::vector<std::uint8_t> raw;
    raw.reserve(cells.size() * 4);
    for (int cell : cells) {
        // Tile number 0 means "no tile" in TMX, so real cells are shifted by firstGid: with
        // firstGid 1, cell 0 becomes 1 and -1 becomes 0.
        const auto gid = static_cast<std::uint32_t>(cell < 0 ? 0 : cell + firstGid);
        // The lowest byte goes first whatever the machine's own byte order, as TMX requires: 301
        // is stored as 45, 1, 0, 0.
        for (int b = 0; b < 4; ++b) {
            raw.push_back(static_cast<std::uint8_t>(gid >> (8 * b)));
        }
    }
    // compressBound gives the worst-case size, so the buffer cannot be too small. compress2 then
    // replaces size with the length really used, and the buffer is cut to it before encoding.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) !=
        Z_OK) {
        throw MapError("zlib could not compress a layer");
    }
    packed.resize(size);
    return base64(packed);
}

std::string TmxWriter::write(const StageMap& map)
{
    constexpr int kFirstGid = 1;
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    auto root = doc.append_child("map");
    root.append_attribute("version") = "1.10";
    root.append_attribute("tiledversion") = "1.10.2";
    root.append_attribute("orientation") = "orthogonal";
    root.append_attribute("renderorder") = "right-down";
    root.append_attribute("width") = map.width;
    root.append_attribute("height") = map.height;
    root.append_attribute("tilewidth") = map.tileSize;
    root.append_attribute("tileheight") = map.tileSize;
    root.append_attribute("infinite") = 0;
    // The object group takes an id after the layers: with 4 layers they use 1 to 4, the group 5,
    // and the next free id is 6.
    root.append_attribute("nextlayerid") = static_cast<int>(map.layers.size()) + 2;
    root.append_attribute("nextobjectid") = static_cast<int>(map.objects.size()) + 1;

    auto ts = root.append_child("tileset");
    ts.append_attribute("firstgid") = kFirstGid;
    ts.append_attribute("name") = map.tilesetName.c_str();
    ts.append_attribute("tilewidth") = map.tileSize;
    ts.append_attribute("tileheight") = map.tileSize;
    ts.append_attribute("spacing") = 0;
    ts.append_attribute("margin") = 0;
    ts.append_attribute("tilecount") = map.tilesetColumns * map.tilesetRows;
    ts.append_attribute("columns") = map.tilesetColumns;
    auto image = ts.append_child("image");
    image.append_attribute("source") = map.tilesetImage.c_str();
    image.append_attribute("width") = map.tilesetColumns * map.tileSize;
    image.append_attribute("height") = map.tilesetRows * map.tileSize;
    for (const auto& [cell, props] : map.tileProperties) {
        auto tile = ts.append_child("tile");
        // Tile ids inside a tileset count from 0, so the cell is written without the kFirstGid
        // shift that the layer data gets.
        tile.append_attribute("id") = cell;
        writeProperties(tile, props);
    }

    int id = 1;
    for (const auto& layer : map.layers) {
        auto node = root.append_child("layer");
        node.append_attribute("id") = id++;
        node.append_attribute("name") = layer.name.c_str();
        node.append_attribute("width") = map.width;
        node.append_attribute("height") = map.height;
        // Layers are visible by default in TMX, so the attribute is written only to hide one.
        if (layer.hiddenInEditor) {
            node.append_attribute("visible") = 0;
        }
        writeProperties(node, layer.properties);
        auto data = node.append_child("data");
        data.append_attribute("encoding") = "base64";
        data.append_attribute("compression") = "zlib";
        data.append_child(pugi::node_pcdata).set_value(encodeLayer(layer.cells, kFirstGid).c_str());
    }
    auto group = root.append_child("objectgroup");
    // After the loop, id is already one past the last layer's id.
    group.append_attribute("id") = id;
    group.append_attribute("name") = "objetos";
    int objectId = 1;
    for (const auto& o : map.objects) {
        auto node = group.append_child("object");
        node.append_attribute("id") = objectId++;
        node.append_attribute("name") = o.name.c_str();
        node.append_attribute("x") = o.x;
        node.append_attribute("y") = o.y;
        writeProperties(node, o.properties);
        // The empty point child marks the object as a point; without it, TMX reads an object with
        // no size as a rectangle.
        node.append_child("point");
    }
    std::ostringstream out;
    doc.save(out, " ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

void TmxWriter::save(const StageMap& map, const std::string& path)
{
    // A failed open leaves the stream in a failed state, so the single test after the write
    // reports that case as well. Binary mode keeps the line ends as write produced them.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << write(map);
    if (!out) {
        throw MapError(path + ": cannot write the map");
    }
}

} // namespace mapgen
