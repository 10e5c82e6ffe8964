#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mapgen {

using Properties = std::vector<std::pair<std::string, std::string>>;

// A built stage map, ready to be written as TMX or drawn: layers of tileset
// cells (-1 = empty), the tile properties of the tileset and the objects.
struct StageMap final {
    struct Layer {
        std::string name;
        Properties properties;
        bool hiddenInEditor = false;
        std::vector<int> cells; // row * width + col; tileset cell or -1
    };
    struct Object {
        std::string name;
        int x = 0; // map pixels
        int y = 0; // map pixels
        Properties properties;
    };

    int width = 0;     // cells
    int height = 0;    // cells
    int tileSize = 32; // pixels
    std::string tilesetName;
    std::string tilesetImage;
    int tilesetColumns = 16;
    int tilesetRows = 16;
    int scrollLimit = 0;                      // map pixels
    std::map<int, Properties> tileProperties; // tileset cell -> properties
    std::vector<Layer> layers;
    std::vector<Object> objects;
};

} // namespace mapgen
