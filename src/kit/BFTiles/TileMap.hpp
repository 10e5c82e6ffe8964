#pragma once

#include "kit/BFTiles/BFSprite.hpp"

#include <memory>
#include <vector>

namespace kit {

class BFTile;

// The display object of one stage map: one container per map layer (index 0 lowest), a registry
// of every tile by row, column and layer, a camera that moves the whole map, and the streaming of
// one long layer in vertical strips so that only a few flattened strips are drawn at a time.
//
// Made empty, filled by TMXTileMapLoader (init, then the tiles, then the layer callbacks, which
// may divide a layer), driven once a frame by update, disposed with the scene. Every operation
// but init, cameraX and cameraY needs init first.
class TileMap final : public platform::Sprite {
public:
    // Display objects live in std::shared_ptr (std::make_shared<TileMap>()).
    TileMap() = default;

    // Sizes in cells (mapWidth, mapHeight), pixels (tileWidth, tileHeight) and screen pixels;
    // makes the empty registry, the layers' container and one empty container per layer.
    // Throws std::invalid_argument for a size below 1 or a negative layer count, std::logic_error
    // for a map not owned by a std::shared_ptr. Called once, by the loader.
    void init(int mapWidth, int mapHeight, int tileWidth, int tileHeight, int numLayers, int screenWidth,
              int screenHeight);

    // Registers the tile for its cell (replacing the tile registered there before) and, unless
    // hidden, adds it on top of the layer's container. Note the order: layer before row and
    // column. Throws std::out_of_range for a cell or layer outside the map.
    void addTile(const std::shared_ptr<BFTile>& tile, int layer, int row, int col, bool hidden = false);
    // The registered tile, or null for an empty cell or one outside the map.
    std::shared_ptr<BFTile> getTile(int row, int col, int layer) const;

    // The map point shown at the screen's top-left corner, map pixels, whole numbers: a written
    // value is truncated toward zero and the map moves to minus it.
    int cameraX() const { return _cameraX; }
    int cameraY() const { return _cameraY; }
    void setCameraX(double v);
    void setCameraY(double v);

    // Cuts a layer into strips of tilesPerStrip columns (the last may be narrower), each
    // flattened, with stripsShown strips on display at a time, starting from the left; every
    // registered tile of the layer joins its strip, hidden ones included. The strips' holder takes
    // the layer's place (the former container is taken off the map, keeping its visibility).
    // Throws std::out_of_range for a bad layer, std::invalid_argument for counts below 1 and
    // std::logic_error when a layer is already divided.
    void setDividedLayer(int layer, int tilesPerStrip, int stripsShown);
    // Once a frame: every 31st call (the first one after dividing or resetting included) checks
    // whether the camera has passed the next strip boundary and, if so, moves the strips on by
    // one. Strips never go back; a strip that leaves the display lets go of its cached texture.
    // Does nothing without a divided layer.
    void update();
    // Shows the first strips again; the next update checks at once.
    void resetDivideLayer();

    // Disposes the layers, every strip, the layers' container and the map itself, and takes the
    // map out of its parent. The map is unusable afterwards.
    void dispose() override;

    int mapWidth() const { return _mapWidth; }   // cells
    int mapHeight() const { return _mapHeight; } // cells
    int tileWidth() const { return _tileWidth; } // map pixels
    int tileHeight() const { return _tileHeight; }
    int numLayers() const { return _numLayers; }
    int screenWidth() const { return _screenWidth; } // screen pixels
    int screenHeight() const { return _screenHeight; }
    // The layer containers by layer index (a divided layer: its strips' holder).
    const std::vector<std::shared_ptr<BFSprite>>& layers() const { return _layers; }
    // The layers' container, the map's one child.
    const std::shared_ptr<BFSprite>& layersContainer() const { return _layersContainer; }

    // The divided layer's index, or -1.
    int dividedLayer() const { return _dividedLayer; }
    // The strips in map order (empty without a divided layer).
    const std::vector<std::shared_ptr<BFSprite>>& strips() const { return _strips; }
    // The first strip on display plus one (1 right after dividing).
    int currentStrip() const { return _currentStrip; }

private:
    std::size_t slot(int row, int col, int layer) const;
    void check();

    int _mapWidth = 0;
    int _mapHeight = 0;
    int _tileWidth = 0;
    int _tileHeight = 0;
    int _numLayers = 0;
    int _screenWidth = 0;
    int _screenHeight = 0;
    int _cameraX = 0;
    int _cameraY = 0;
    // One entry per cell and layer, (layer × mapHeight + row) × mapWidth + col.
    std::vector<std::shared_ptr<BFTile>> _registry;
    std::shared_ptr<BFSprite> _layersContainer;
    std::vector<std::shared_ptr<BFSprite>> _layers;

    int _dividedLayer = -1;
    int _tilesPerStrip = 0;
    int _stripsShown = 0;
    std::vector<std::shared_ptr<BFSprite>> _strips;
    int _currentStrip = 1;
    // Camera x (map pixels) from which the next strip is due.
    int _nextChange = 0;
    int _framesToCheck = 0;
};

} // namespace kit
