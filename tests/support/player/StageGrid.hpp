#pragma once

#include <vector>

namespace game {
class JuegoScene;
}

namespace game::test {

// What the hero can stand on in a stage, cell by cell, as the built play scene holds it: the main
// (divided) layer's tiles are the ground, and a one-way top found in the physics world over a cell
// makes that cell a platform (whether it can be dropped through or not).
//
// Units: cells of the map (tiles of 32 map pixels); rows from the map's top.
class StageGrid final {
public:
    enum class Cell { EMPTY, SOLID, PLATFORM, PLATFORM_FIXED };

    // Reads the scene's map and world; the scene must be built (init) and no drop must lie on a
    // platform yet (a drop's body would not count, but is never there at a stage's start).
    explicit StageGrid(JuegoScene& scene);

    int rows() const { return _rows; }
    int cols() const { return _cols; }
    // Cells outside the map: the sides and the top are open, below the map is open (the pits go on).
    Cell at(int row, int col) const;
    bool solid(int row, int col) const { return at(row, col) == Cell::SOLID; }
    // A one-way top over the cell (the top of row `row`).
    bool platform(int row, int col) const
    {
        const Cell c = at(row, col);
        return c == Cell::PLATFORM || c == Cell::PLATFORM_FIXED;
    }

    // Map pixels of a tile.
    static constexpr int TILE = 32;

private:
    int _rows = 0;
    int _cols = 0;
    std::vector<Cell> _cells;
};

} // namespace game::test
