/*
 * Reads maps and particle configurations and stops with a ToolError at the first rule they break.
 * Both checks parse the file through one loader, which tells an unreadable file from broken XML.
 * The map check takes the size in cells first, because each layer is then decoded and its byte
 * count compared with that size. Decoding runs from Base64 text to zlib bytes to raw cells, and it
 * fails on a stream that is cut short. What the map check gathers on the way is returned, so that
 * a caller can compare it with other assets.
 */
#include "support/AssetChecks.hpp"

#include "support/ToolError.hpp"

#include <pugixml.hpp>

#include <zlib.h>

namespace tools {

namespace {

// Nodes taken from the document point into it, so callers keep the returned document in a local
// for as long as they read nodes.
pugi::xml_document loadXml(const std::string& path)
{
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_file(path.c_str());
    if (!r) {
        if (r.status == pugi::status_file_not_found || r.status == pugi::status_io_error) {
            throw ToolError(path, "file not found or unreadable");
        }
        throw ToolError(path, "not valid XML at byte " + std::to_string(r.offset) + ": " + r.description());
    }
    return doc;
}

// The 6-bit value of a Base64 character, for instance 28 for 'c', or -1 for one outside the
// alphabet. Padding '=' and white space also give -1, which is how the end of the data is found.
int decode(char c)
{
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
}

} // namespace

std::vector<unsigned char> AssetChecks::inflateBase64(const std::string& text, const std::string& where)
{
    // Editors put the data on a line of its own, so leading white space is skipped; otherwise
    // decoding would stop at the first character. Text that is blank throughout leaves raw empty,
    // and inflate then fails.
    std::size_t start = text.find_first_not_of(" \t\r\n");
    std::vector<unsigned char> raw;
    unsigned buffer = 0;
    int bits = 0;
    for (std::size_t i = start == std::string::npos ? text.size() : start; i < text.size(); ++i) {
        const int v = decode(text[i]);
        if (v < 0) {
            break;
        }
        // Each character adds 6 bits, and a byte leaves as soon as 8 are waiting. For "eJw" the
        // values are 30, 9 and 48: after two characters 12 bits hold 1929, and 1929 >> 4 is 0x78;
        // the third gives 0x9c. Older bits may run off the top of the unsigned buffer, since they
        // have already been written out.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            raw.push_back(static_cast<unsigned char>((buffer >> bits) & 0xff));
        }
    }
    std::vector<unsigned char> out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        throw ToolError(where, "zlib cannot start");
    }
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    unsigned char chunk[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        // Input used up while the chunk still has room means the stream was cut before its end
        // mark. A full chunk is no such sign, because zlib may still hold output for another
        // round.
        if (status == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            status = Z_DATA_ERROR;
        }
    }
    // Called before the status is tested, so that zlib's state is released on the error path too.
    inflateEnd(&z);
    if (status != Z_STREAM_END) {
        throw ToolError(where, "layer data is not Base64 + zlib");
    }
    return out;
}

AssetChecks::MapInfo AssetChecks::checkMap(const std::string& path)
{
    pugi::xml_document doc = loadXml(path);
    pugi::xml_node map = doc.child("map");
    if (!map) {
        throw ToolError(path, "the root element is not <map>");
    }
    MapInfo info;
    info.width = map.attribute("width").as_int();
    info.height = map.attribute("height").as_int();
    if (info.width <= 0 || info.height <= 0) {
        throw ToolError(path, "the map needs a width and height in cells");
    }
    if (map.attribute("tilewidth").as_int() != 32 || map.attribute("tileheight").as_int() != 32) {
        throw ToolError(path, "tiles must be 32 x 32 pixels");
    }
    for (pugi::xml_node ts : map.children("tileset")) {
        const std::string where = path + ": tileset \"" + ts.attribute("name").value() + "\"";
        if (ts.attribute("source")) {
            throw ToolError(where, "is an external tileset; embed it in the map");
        }
        pugi::xml_node image = ts.child("image");
        std::string source = image.attribute("source").value();
        Tileset t;
        t.width = image.attribute("width").as_int();
        t.height = image.attribute("height").as_int();
        // A missing <image> gives an empty source and zero sizes, so this test covers it as well.
        if (source.size() <= 4 || t.width <= 0 || t.height <= 0) {
            throw ToolError(where, "needs an <image> with a source, width and height");
        }
        // Keeps the part after the last '/', so "../img/tiles.png" becomes "tiles.png" and,
        // without its last 4 characters, "tiles".
        source = source.substr(source.rfind('/') == std::string::npos ? 0 : source.rfind('/') + 1);
        t.picture = source.substr(0, source.size() - 4);
        // An attribute that is left out reads as 0 and therefore passes.
        if (ts.attribute("spacing").as_int() != 0 || ts.attribute("margin").as_int() != 0) {
            throw ToolError(where, "spacing and margin must be 0");
        }
        info.tilesets.push_back(t);
    }
    if (info.tilesets.empty()) {
        throw ToolError(path, "has no tileset");
    }
    for (pugi::xml_node layer : map.children("layer")) {
        const std::string where = path + ": layer \"" + layer.attribute("name").value() + "\"";
        // A layer without <data> gives an empty text, which inflateBase64 rejects. Each cell takes
        // 4 bytes, so a map of 50 x 20 cells must yield exactly 4000.
        std::vector<unsigned char> cells = inflateBase64(layer.child("data").text().get(), where);
        if (cells.size() != static_cast<std::size_t>(info.width) * info.height * 4) {
            throw ToolError(where, "holds " + std::to_string(cells.size() / 4) + " cells, the map has " +
                                       std::to_string(info.width * info.height));
        }
        ++info.layers;
    }
    if (info.layers == 0) {
        throw ToolError(path, "has no tile layer");
    }
    for (pugi::xml_node group : map.children("objectgroup")) {
        for (pugi::xml_node o : group.children("object")) {
            if (std::string(o.attribute("name").value()) == "prota") {
                ++info.protas;
            }
        }
    }
    if (info.protas != 1) {
        throw ToolError(path, "needs exactly one object named \"prota\" (found " +
                                  std::to_string(info.protas) + ")");
    }
    return info;
}

// The listed elements only have to be present; maxParticles is the one whose value is tested.
void AssetChecks::checkParticles(const std::string& path)
{
    pugi::xml_document doc = loadXml(path);
    pugi::xml_node root = doc.child("particleEmitterConfig");
    if (!root) {
        throw ToolError(path, "the root element is not <particleEmitterConfig>");
    }
    if (!root.child("texture")) {
        throw ToolError(path, "has no <texture>");
    }
    for (const char* required : {"maxParticles", "particleLifeSpan", "emitterType", "startParticleSize",
                                 "startColor", "finishColor"}) {
        if (!root.child(required)) {
            throw ToolError(path, std::string("has no <") + required + ">");
        }
    }
    // A missing value attribute reads as 0, so it is refused here too.
    if (root.child("maxParticles").attribute("value").as_double() <= 0) {
        throw ToolError(path, "<maxParticles> must be above 0");
    }
}

} // namespace tools
