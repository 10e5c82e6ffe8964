#pragma once

#include "assets/maps/TmxFile.hpp"

#include <string>

// What the hero can stand on and run into, as the game makes it from a map:
// the cells of the divided main layer are solid ground, and tiles marked
// `oneside` (on any layer) are one-way platforms.
class MapGround final {
public:
    explicit MapGround(const TmxFile& map);

    // False outside the map.
    [[nodiscard]] bool solid(int row, int col) const;
    [[nodiscard]] bool oneWay(int row, int col) const;
    // A cell whose top the hero can stand on.
    [[nodiscard]] bool floor(int row, int col) const;
    // Top row of the ground that reaches the map's bottom in this column, or -1 over a pit.
    [[nodiscard]] int groundTop(int col) const;
    // The first floor row at or below `row` in this column, or -1.
    [[nodiscard]] int floorFrom(int row, int col) const;

    int width = 0;
    int height = 0;

private:
    const TmxFile& map_;
    const TmxFile::Layer* main_ = nullptr;
    std::vector<bool> oneWay_;
};
