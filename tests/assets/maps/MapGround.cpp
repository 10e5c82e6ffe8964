/*
 * Answers what a cell of a parsed map is to the hero: solid, a one-way platform or a floor. The
 * constructor fills the one-way table once, and the queries combine it with the main layer's
 * tiles. The map is held by reference, so it must outlive this object.
 */
#include "assets/maps/MapGround.hpp"

#include <stdexcept>

MapGround::MapGround(const TmxFile& map) : width(map.width), height(map.height), map_(map)
{
    main_ = map.layerWithProperty("divide");
    if (main_ == nullptr) {
        throw std::runtime_error(map.path + ": no layer with the property divide");
    }
    oneWay_.assign(static_cast<std::size_t>(width * height), false);
    for (const auto& layer : map.layers) {
        for (int r = 0; r < height; ++r) {
            for (int c = 0; c < width; ++c) {
                const auto* props = map.tileProperties(map.gid(layer, r, c));
                if (props != nullptr && props->count("oneside") && props->count("up")) {
                    oneWay_[static_cast<std::size_t>(r * width + c)] = true;
                }
            }
        }
    }
}

bool MapGround::oneWay(int row, int col) const
{
    if (row < 0 || col < 0 || row >= height || col >= width) {
        return false;
    }
    return oneWay_[static_cast<std::size_t>(row * width + col)];
}

bool MapGround::solid(int row, int col) const
{
    if (row < 0 || col < 0 || row >= height || col >= width) {
        return false;
    }
    // A one-way tile in the main layer is not solid, so it never forms a wall or a ceiling.
    return map_.gid(*main_, row, col) != 0 && !oneWay(row, col);
}

bool MapGround::floor(int row, int col) const
{
    return (solid(row, col) && !solid(row - 1, col)) || oneWay(row, col);
}

int MapGround::groundTop(int col) const
{
    int r = height - 1;
    if (!solid(r, col)) {
        return -1;
    }
    // Ends at the top edge at the latest, since solid() is false for row -1. With solid rows 22 to
    // 24 in a map of 25 rows the result is 22.
    while (solid(r - 1, col)) {
        --r;
    }
    return r;
}

int MapGround::floorFrom(int row, int col) const
{
    for (int r = std::max(row, 0); r < height; ++r) {
        if (floor(r, col)) {
            return r;
        }
    }
    return -1;
}
