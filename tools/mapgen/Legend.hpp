#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mapgen {

// What the characters of a map source mean (assets/maps/legend.json): the
// layers, which tileset cells draw each role, and which object each marker is.
class Legend final {
public:
    struct Layer {
        std::string name;
        std::string grid;
        std::vector<std::pair<std::string, std::string>> properties;
        bool hiddenInEditor = false;
    };
    struct Platform {
        int left = 0;
        std::vector<int> middle;
        int right = 0;
        int single = 0;
        std::string caer; // "true" or "false"
    };
    struct Stamp {
        int tile = 0; // top-left cell
        int w = 1;    // cells
        int h = 1;    // cells
        bool platformTop = false;
    };
    struct Pillar {
        int cap = 0;
        int shaft = 0;
        int base = 0;
    };
    struct Chain {
        int link = 0;
        int end = 0;
    };
    struct ObjectKind {
        std::string kind;
        std::string name;
    };

    // Reads and checks the legend; throws MapError naming the file.
    static Legend load(const std::string& path);
    // Parses legend JSON; `path` is only used in error messages.
    static Legend parse(const std::string& text, const std::string& path);

    std::string path;
    int tileSize = 32;       // pixels
    int tilesetColumns = 16; // cells
    int tilesetRows = 16;    // cells
    std::vector<Layer> layers;
    char solidChar = '#';
    std::vector<int> solidLooks;                 // cell of exposure mask 0 per look; mask m is look + m
    std::map<int, std::vector<int>> solidExtras; // exposure mask -> rarer cells
    std::map<char, Platform> platforms;
    char backChar = ':';
    std::vector<int> backLooks;
    std::vector<int> backTop;
    char darkChar = 'o';
    int darkTile = 0;
    int markerCaer = 0;
    int markerNoCaer = 0;
    std::map<char, Pillar> pillars;
    std::map<char, Chain> chains;
    std::map<char, Stamp> stamps;
    std::map<char, ObjectKind> objects;
    int walkerSpan = 12; // cells a walker may roam on each side of its marker
};

} // namespace mapgen
