/*
 * Turns a built play scene into a grid that says where the hero can stand. The constructor probes
 * the physics world with a small box on the top edge of each cell, falls back to the tile map, and
 * stores the answers row by row. After that at() reads only the stored cells, so later changes in
 * the scene do not show in the grid.
 */
#include "support/player/StageGrid.hpp"

#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFWorld.hpp"
#include "kit/BFTiles/TileMap.hpp"

namespace game::test {

StageGrid::StageGrid(JuegoScene& scene)
{
    const kit::TileMap& map = *scene.mapa;
    _rows = map.mapHeight();
    _cols = map.mapWidth();
    _cells.assign(static_cast<std::size_t>(_rows * _cols), Cell::EMPTY);
    const int main = map.dividedLayer();
    // The tile edges were made in physics pixels: map y less the offset of the build.
    const double offsetY = scene.INIT_REAL_CAMERA_Y;
    const double m = JuegoScene::PIXEL_METER;
    const kit::BFBody* hero = scene.prota->body.get();
    const kit::BFBody* solid = scene.bodyPlataformasNormales.get();
    const kit::BFBody* crushers = scene.bodyPlataformasNormalesAplastadoras.get();
    // The query leaves out the bodies listed, so what it can still hit here is the one-way tops
    // the hero can drop through. The second list swaps the two one-way bodies.
    const std::vector<const kit::BFBody*> onlyDroppable{hero, solid, crushers,
                                                        scene.bodyPlataformasOneSideNoBajar.get()};
    const std::vector<const kit::BFBody*> onlyFixed{hero, solid, crushers,
                                                    scene.bodyPlataformasOneSide.get()};
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _cols; ++c) {
            // A box in the middle of the cell's top edge, clear of the neighbours' edges (whose
            // broad-phase boxes grow a few pixels).
            const double x1 = (c * TILE + 10) / m;
            // For column 3 the box runs from 106 to 118 map pixels.
            const double x2 = (c * TILE + TILE - 10) / m;
            const double y1 = (r * TILE - offsetY - 1) / m;
            const double y2 = (r * TILE - offsetY + 1) / m;
            Cell cell = Cell::EMPTY;
            // The one-way tests come before the tile test, so a cell with both counts as a
            // platform.
            if (scene.pWorld->aabbQuery(x1, y1, x2, y2, onlyDroppable)) {
                cell = Cell::PLATFORM;
            } else if (scene.pWorld->aabbQuery(x1, y1, x2, y2, onlyFixed)) {
                cell = Cell::PLATFORM_FIXED;
            } else if (main >= 0 && map.getTile(r, c, main)) {
                cell = Cell::SOLID;
            }
            _cells[static_cast<std::size_t>(r * _cols + c)] = cell;
        }
    }
}

StageGrid::Cell StageGrid::at(int row, int col) const
{
    // Without the column check, a column past the end would read a cell of the next row.
    if (row < 0 || row >= _rows || col < 0 || col >= _cols) {
        return Cell::EMPTY;
    }
    return _cells[static_cast<std::size_t>(row * _cols + col)];
}

} // namespace game::test
