#pragma once

#include "Legend.hpp"
#include "MapSource.hpp"
#include "StageMap.hpp"

#include <string>

namespace mapgen {

// Turns a map source into a stage map. Solid cells are drawn with the tile
// that fits the sides they show (top, sides, underside, corners), which also
// carries the matching edge properties; platforms get their ends; stamps
// spread over their cells; each object marker becomes a map object placed on
// the floor below it, with its ranges measured from the map around it.
class MapBuilder final {
public:
    // Exposure bits of a solid cell: which of its sides face a non-solid cell.
    static constexpr int kUp = 1;
    static constexpr int kRight = 2;
    static constexpr int kDown = 4;
    static constexpr int kLeft = 8;

    MapBuilder(const MapSource& source, const Legend& legend);

    // Builds the whole map; throws MapError naming the source file and cell.
    [[nodiscard]] StageMap build() const;

    // Which sides of the solid cell (row, col) face open space; cells outside
    // the map count as solid, so the map border makes no edges.
    [[nodiscard]] int exposure(int row, int col) const;

private:
    [[nodiscard]] bool solid(int row, int col) const;
    [[nodiscard]] bool floorAt(int row, int col) const;
    [[nodiscard]] int floorBelow(int row, int col) const;
    [[nodiscard]] std::string where(int row, int col) const;

    void tileProperties(StageMap& map) const;
    void fillBack(StageMap::Layer& layer) const;
    void fillMain(StageMap::Layer& layer) const;
    void fillDecoration(StageMap::Layer& layer, const std::string& grid) const;
    void fillCollision(StageMap::Layer& layer) const;
    void placeObjects(StageMap& map) const;

    const MapSource& src_;
    const Legend& lg_;
};

} // namespace mapgen
