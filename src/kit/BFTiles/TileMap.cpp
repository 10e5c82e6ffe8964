/*
 * Keeps a tile map as one sprite per layer together with a flat registry of tiles by layer, row
 * and column, and scrolls it by moving itself against the camera. The loader calls init first,
 * which sizes both, and then fills them through addTile. One layer may afterwards be cut into
 * vertical strips of flattened tiles by setDividedLayer. From then on update compares the camera
 * with the next strip border at intervals and moves the window of shown strips to the right, while
 * resetDivideLayer brings it back to the start.
 */
#include "kit/BFTiles/TileMap.hpp"

#include "kit/BFTiles/BFTile.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace kit {

namespace {

// Updates between two strip checks.
constexpr int FRAMES_BETWEEN_CHECKS = 30;

} // namespace

void TileMap::init(int mapWidth, int mapHeight, int tileWidth, int tileHeight, int numLayers, int screenWidth,
                   int screenHeight)
{
    // Zero layers is accepted and gives an empty registry. Both checks come before the first
    // assignment, so a refused call leaves the map as it was.
    if (mapWidth < 1 || mapHeight < 1 || tileWidth < 1 || tileHeight < 1 || numLayers < 0) {
        throw std::invalid_argument("a tile map needs one cell or more, tiles of 1 × 1 pixel or more "
                                    "and no negative layer count (given " +
                                    std::to_string(mapWidth) + " × " + std::to_string(mapHeight) +
                                    " cells of " + std::to_string(tileWidth) + " × " +
                                    std::to_string(tileHeight) + ", " + std::to_string(numLayers) +
                                    " layers)");
    }
    // The weak pointer is still expired for an object on the stack or inside its own constructor,
    // so init has to wait until a shared_ptr owns the map.
    if (weak_from_this().expired()) {
        throw std::logic_error("a tile map must be owned by a std::shared_ptr before init");
    }
    _mapWidth = mapWidth;
    _mapHeight = mapHeight;
    _tileWidth = tileWidth;
    _tileHeight = tileHeight;
    _numLayers = numLayers;
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    _registry.assign(static_cast<std::size_t>(numLayers) * mapHeight * mapWidth, nullptr);
    if (_layersContainer) {
        _layersContainer->removeFromParent();
    }
    _layersContainer = std::make_shared<BFSprite>();
    addChild(_layersContainer);
    _layers.clear();
    for (int i = 0; i < numLayers; ++i) {
        auto layer = std::make_shared<BFSprite>();
        _layersContainer->addChild(layer);
        _layers.push_back(std::move(layer));
    }
}

// Layers follow one another, each stored row by row. On a map of 404 × 27 cells, row 2, column 3
// of layer 1 is (1 * 27 + 2) * 404 + 3 = 11719. Nothing is checked here, so callers must pass
// indices within the map.
std::size_t TileMap::slot(int row, int col, int layer) const
{
    return (static_cast<std::size_t>(layer) * _mapHeight + row) * _mapWidth + col;
}

void TileMap::addTile(const std::shared_ptr<BFTile>& tile, int layer, int row, int col, bool hidden)
{
    if (layer < 0 || layer >= _numLayers || row < 0 || row >= _mapHeight || col < 0 || col >= _mapWidth) {
        throw std::out_of_range("addTile: row " + std::to_string(row) + ", column " + std::to_string(col) +
                                ", layer " + std::to_string(layer) + " is outside the map of " +
                                std::to_string(_mapHeight) + " rows, " + std::to_string(_mapWidth) +
                                " columns and " + std::to_string(_numLayers) + " layers");
    }
    if (!tile) {
        throw std::invalid_argument("addTile: the tile is null");
    }
    _registry[slot(row, col, layer)] = tile;
    // A hidden tile is only registered and has no parent yet; setDividedLayer later finds it in
    // the registry and puts it into a strip.
    if (!hidden) {
        _layers[layer]->addChild(tile);
    }
}

// Null means either an empty cell or a position outside the map, so neighbours can be probed at
// the edges without a check.
std::shared_ptr<BFTile> TileMap::getTile(int row, int col, int layer) const
{
    if (layer < 0 || layer >= _numLayers || row < 0 || row >= _mapHeight || col < 0 || col >= _mapWidth) {
        return nullptr;
    }
    return _registry[slot(row, col, layer)];
}

void TileMap::setCameraX(double v)
{
    // Truncation goes towards zero: 10.7 becomes 10 and puts the map at x = -10, while -10.7
    // becomes -10. The strip check reads this whole number, not the sprite's position.
    _cameraX = static_cast<int>(std::trunc(v));
    setX(-_cameraX);
}

void TileMap::setCameraY(double v)
{
    _cameraY = static_cast<int>(std::trunc(v));
    setY(-_cameraY);
}

void TileMap::setDividedLayer(int layer, int tilesPerStrip, int stripsShown)
{
    if (layer < 0 || layer >= _numLayers) {
        throw std::out_of_range("setDividedLayer: layer " + std::to_string(layer) + " is outside 0.." +
                                std::to_string(_numLayers - 1));
    }
    if (tilesPerStrip < 1 || stripsShown < 1) {
        throw std::invalid_argument("setDividedLayer: " + std::to_string(tilesPerStrip) +
                                    " tiles per strip, " + std::to_string(stripsShown) +
                                    " strips shown: both must be 1 or more");
    }
    if (_dividedLayer >= 0) {
        throw std::logic_error("setDividedLayer: layer " + std::to_string(_dividedLayer) +
                               " is divided already; a map streams one layer");
    }
    // Strips are filled from the registry alone, so a child of the old layer that was never
    // registered through addTile does not move over.
    const std::shared_ptr<BFSprite> former = _layers[layer];
    // Emptied from the top first: taking thousands of tiles out one by one from the bottom would
    // shift the whole child list each time.
    former->removeChildren();

    auto holder = std::make_shared<BFSprite>();
    holder->setVisible(former->visible());
    holder->setName(former->name());
    _strips.clear();
    for (int col = 0; col < _mapWidth; ++col) {
        // A new strip starts at every multiple of tilesPerStrip, and the last may be narrower: 404
        // columns at 20 per strip make 21 strips, the last with 4 columns.
        if (col % tilesPerStrip == 0) {
            _strips.push_back(std::make_shared<BFSprite>());
            holder->addChild(_strips.back());
        }
        const auto& strip = _strips.back();
        for (int row = 0; row < _mapHeight; ++row) {
            if (const auto& tile = _registry[slot(row, col, layer)]) {
                strip->addChild(tile);
            }
        }
    }
    for (int i = static_cast<int>(_strips.size()) - 1; i >= 0; --i) {
        _strips[i]->flatten();
        if (i >= stripsShown) {
            holder->removeChild(*_strips[i]);
        }
    }
    // The position is read before the old layer leaves, so that its replacement keeps the same
    // place among the layers. Pointers to the old layer taken earlier no longer refer to the one
    // shown.
    const int index = _layersContainer->getChildIndex(*former);
    former->removeFromParent();
    _layersContainer->addChildAt(holder, index >= 0 ? index : _layersContainer->numChildren());
    _layers[layer] = holder;

    _dividedLayer = layer;
    _tilesPerStrip = tilesPerStrip;
    _stripsShown = stripsShown;
    _currentStrip = 1;
    _nextChange = tilesPerStrip * _tileWidth;
    _framesToCheck = 0;
}

void TileMap::update()
{
    if (_dividedLayer < 0) {
        return;
    }
    if (_framesToCheck == 0) {
        _framesToCheck = FRAMES_BETWEEN_CHECKS;
        check();
    } else {
        --_framesToCheck;
    }
}

void TileMap::check()
{
    const int count = static_cast<int>(_strips.size());
    // The strips shown run from index _currentStrip - 1 to _currentStrip + _stripsShown - 2. With
    // 5 strips and 3 shown, the window moves twice and stops at indices 2 to 4. It moves one strip
    // per check, so a camera that jumps far is caught up with over several checks.
    if (_cameraX < _nextChange || _currentStrip + _stripsShown - 1 >= count) {
        return;
    }
    const auto& holder = _layers[_dividedLayer];
    // Flattened afresh, a strip that leaves lets go of its cache until it is drawn again.
    holder->removeChild(*_strips[_currentStrip - 1]);
    _strips[_currentStrip - 1]->flatten();
    holder->addChild(_strips[_currentStrip + _stripsShown - 1]);
    ++_currentStrip;
    // The right edge of the first strip shown, in map pixels: with 10 tiles of 32 pixels per
    // strip, 320 at first and 640 after one move.
    _nextChange = _currentStrip * _tilesPerStrip * _tileWidth;
}

// Needed when the camera goes back, since check only moves the window forward. The camera itself
// is left where it is.
void TileMap::resetDivideLayer()
{
    if (_dividedLayer < 0) {
        return;
    }
    const auto& holder = _layers[_dividedLayer];
    for (int i = static_cast<int>(_strips.size()) - 1; i >= 0; --i) {
        const bool shown = holder->getChildIndex(*_strips[i]) >= 0;
        if (i >= _stripsShown && shown) {
            holder->removeChild(*_strips[i]);
            _strips[i]->flatten();
        } else if (i < _stripsShown && !shown) {
            holder->addChild(_strips[i]);
        }
    }
    _currentStrip = 1;
    _nextChange = _tilesPerStrip * _tileWidth;
    _framesToCheck = 0;
}

void TileMap::dispose()
{
    // Leaving the parent may release the last other reference to the map; this one keeps it alive
    // until the function ends.
    const auto keep = weak_from_this().lock();
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it) {
        (*it)->removeFromParent(true);
    }
    // Strips outside the window are not children of any layer, so the loop above does not reach
    // them.
    for (auto it = _strips.rbegin(); it != _strips.rend(); ++it) {
        (*it)->removeFromParent(true);
    }
    if (_layersContainer) {
        _layersContainer->removeFromParent(true);
    }
    _layers.clear();
    _strips.clear();
    _layersContainer.reset();
    _registry.clear();
    // With the sizes at zero, getTile returns null and addTile throws instead of indexing the
    // emptied registry.
    _mapWidth = 0;
    _mapHeight = 0;
    _numLayers = 0;
    _dividedLayer = -1;
    removeFromParent();
    Sprite::dispose();
}

} // namespace kit
