#pragma once

#include "kit/utils/PropertyRecord.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextureAtlas;
} // namespace platform

namespace kit {

class BFSprite;
class BFTile;
class TileMap;

// Reads a stage map written by the Tiled editor (TMX: embedded tilesets, Base64 + zlib layers,
// point objects) into a TileMap, and hands the game, through three callbacks, every tile whose
// tileset tile has properties, every layer with its properties, and every object as a record.
//
// Order of a load: tilesets; the map's size (TileMap::init); the layers from the last in the file
// to the first, each with its cells from the bottom right to the top left (the tile callback for
// property tiles), then the layer callback; then the object groups from last to first, each with
// its objects from last to first (the object callback). A layer takes its tiles from one tileset:
// the first met in that walk that holds a cell's number; cells of other tilesets, and cells whose
// number carries Tiled's flip bits, get tiles without image.
//
// Tiles are cut from the tileset's picture as it stands in the stage atlas (a region named after
// the picture file without its folder and extension), whatever the atlas's scale: on the
// half-size asset set the picture is a 0.5 texture and each tile still shows its own cell.
//
// Static only. The callbacks stay set from one load to the next until dispose. Loading runs on
// the main thread; a callback may neither start another load nor dispose the loader (both throw
// std::logic_error).
class TMXTileMapLoader final {
public:
    // layer: the layer's container (TileMap::layers()[index]); properties: the layer's
    // properties plus "index", the layer's place among the map's layers, as decimal text.
    using LayerCallback =
        std::function<void(const std::shared_ptr<BFSprite>& layer, const PropertyRecord& properties)>;
    // A tile that the loader did not add to the map: the game places it itself. properties: the
    // callback's own copy of the tileset tile's properties.
    using TileCallback = std::function<void(const std::shared_ptr<BFTile>& tile, int layer, int row, int col,
                                            PropertyRecord properties)>;
    // record: the object's properties, then "name", "x" and "y" as written in the file (map
    // pixels), replacing properties of those names.
    using ObjectCallback = std::function<void(PropertyRecord record)>;
    // The stage atlas from the game's asset cache: called with the atlas name + "_BMP" and + "_XML".
    // May return null or throw when the game has no such atlas.
    using AtlasProvider = std::function<std::shared_ptr<platform::TextureAtlas>(const std::string& bitmapKey,
                                                                                const std::string& xmlKey)>;

    TMXTileMapLoader() = delete;

    static void addCallbackLayers(LayerCallback callback);
    static void addCallbackTiles(TileCallback callback);
    static void addCallbackObjects(ObjectCallback callback);

    // Loads the whole map in one call. mapName names the map in errors; tmx: the TMX document's
    // text; atlasName: the stage atlas ("Pantalla1"), reached through atlases the first time a
    // layer needs a tile picture; screenWidth, screenHeight: screen pixels, kept by the map;
    // scale: multiplies every tile's position and size.
    //
    // Throws std::runtime_error whose message starts with the map's name and says what is wrong
    // (the document does not parse; the map has no size; a layer's data is not Base64 + zlib or
    // holds fewer cells than the map; the stage atlas is missing or lacks a tileset's picture).
    // The map is then partly filled and should be disposed. Exceptions thrown by the callbacks
    // reach the caller as they are.
    static void loadEmbedMap(TileMap& map, const std::string& mapName, std::string_view tmx,
                             const std::string& atlasName, const AtlasProvider& atlases, int screenWidth,
                             int screenHeight, double scale = 1.0);

    // Disposes the tileset atlases made by the last load, drops every table, clears the three
    // callbacks and sets the scale back to 1.
    static void dispose();

    // Tilesets of the last load, and how many of their atlases were made (for tests).
    static int numTilesets();
    static int numTilesetAtlases();
};

} // namespace kit
