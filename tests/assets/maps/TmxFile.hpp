#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A stage map read the way the game's loader reads it (embedded tilesets,
// Base64 + zlib layers, point objects), kept apart from the generator so that
// the checks do not share its mistakes. Throws std::runtime_error naming the
// file on anything it cannot read.
class TmxFile final {
public:
    using Properties = std::map<std::string, std::string>;

    struct Tileset {
        int firstGid = 0;
        int tileWidth = 0;
        int tileHeight = 0;
        int spacing = 0;
        int margin = 0;
        std::string imageSource;
        int imageWidth = 0;              // pixels
        int imageHeight = 0;             // pixels
        std::map<int, Properties> tiles; // tile id -> properties
        [[nodiscard]] int lastGid() const;
        // The picture's name as the game takes it: after the last '/', minus 4 characters.
        [[nodiscard]] std::string pictureName() const;
    };
    struct Layer {
        std::string name;
        Properties properties;
        std::string encoding;
        std::string compression;
        std::string rawData;             // the text of the data element, untrimmed
        std::vector<std::uint32_t> gids; // row * width + col
    };
    struct Object {
        std::string name;
        double x = 0; // map pixels
        double y = 0; // map pixels
        Properties properties;
        [[nodiscard]] int integer(const std::string& key) const; // the game's reading: 0 when absent
        [[nodiscard]] bool has(const std::string& key) const { return properties.count(key) != 0; }
    };

    explicit TmxFile(const std::string& path);

    // The tileset a gid belongs to, if any.
    [[nodiscard]] const Tileset* tilesetOf(std::uint32_t gid) const;
    // Properties of the tile with this gid, if its tileset gives any.
    [[nodiscard]] const Properties* tileProperties(std::uint32_t gid) const;
    [[nodiscard]] const Layer* layerWithProperty(const std::string& key) const;
    [[nodiscard]] const Layer* layer(const std::string& name) const;
    [[nodiscard]] std::uint32_t gid(const Layer& layer, int row, int col) const;

    std::string path;
    std::string orientation;
    int width = 0;      // cells
    int height = 0;     // cells
    int tileWidth = 0;  // pixels
    int tileHeight = 0; // pixels
    std::vector<Tileset> tilesets;
    std::vector<Layer> layers;
    std::vector<Object> objects;
};
