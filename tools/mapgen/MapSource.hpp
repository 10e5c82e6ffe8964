#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mapgen {

// One stage map as the level designer writes it: a few header lines and
// character grids of equal size, one grid per layer plus one for the objects.
//
//   tileset castillo1 tilesets/castillo1.png
//   scroll 12050
//   boss monstruo_final_1
//   [fondo]
//   ...rows...
//   [propiedades]
//   col,row key=value key=value
class MapSource final {
public:
    // Reads and checks a source file; throws MapError naming the file and line.
    static MapSource load(const std::string& path);
    // Parses source text; `path` is only used in error messages.
    static MapSource parse(const std::string& text, const std::string& path);

    // Character at (row, col) of a grid; '.' outside the grid or for a grid
    // the source does not have.
    [[nodiscard]] char at(const std::string& grid, int row, int col) const;
    [[nodiscard]] bool hasGrid(const std::string& grid) const { return grids_.count(grid) != 0; }

    std::string path;
    std::string tilesetName;  // tileset name in the TMX file
    std::string tilesetImage; // image source in the TMX file, relative to the map
    int scrollLimit = 0;      // camera x at which the stage stops scrolling (map pixels)
    std::string bossName;     // object name the boss marker becomes
    int width = 0;            // cells
    int height = 0;           // cells
    // Extra or replacing object properties, keyed by the marker's (col, row).
    std::map<std::pair<int, int>, std::vector<std::pair<std::string, std::string>>> overrides;

private:
    std::map<std::string, std::vector<std::string>> grids_;
};

} // namespace mapgen
