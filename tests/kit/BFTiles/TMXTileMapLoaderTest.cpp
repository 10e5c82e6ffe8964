/*
 * Loads TMX map text through the static TMXTileMapLoader into a TileMap and checks the tiles,
 * callbacks and error messages that come out. The fixture class registers recording callbacks,
 * builds a stage atlas and runs loadEmbedMap, so a test compares what was recorded with what
 * stands on the map. Loader callbacks and the iPad switch are static, which is why they are reset
 * after each test. The tests of bad input take the good document, change one spot in its text or
 * read another fixture, and compare the start of the error message.
 */
#include "kit/BFTiles/TMXTileMapLoader.hpp"

#include "kit/BFTiles/BFTextureAtlas.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using kit::BFTextureAtlas;
using kit::BFTile;
using kit::PropertyRecord;
using kit::TileMap;
using kit::TMXTileMapLoader;
using platform::Rectangle;

namespace {

// TOVI_FIXTURES has to be set in the environment, because a std::string cannot be built from a
// null pointer. A file that does not open gives an empty string here and shows up later as a parse
// error of the loader.
std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(std::getenv("TOVI_FIXTURES")) + "/maps/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first occurrence and leaves later ones alone, which matters for attributes such as
// width and height that several elements carry. If the searched text is missing, the test is
// marked as failed but goes on with the unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Where the two tileset pictures of the fixture stand in its stage atlas, in points.
const Rectangle CASTLE{16, 8, 64, 32};
// Both pictures start away from the atlas origin and leave a gap (castle covers x 16 to 80, props
// 96 to 224), so a cell cut without its picture's offset gives a wrong rectangle.
const Rectangle PROPS{96, 8, 128, 32};

// A stage atlas of 256 × 64 points holding the fixture's pictures, at a texture scale.
std::shared_ptr<platform::TextureAtlas> stageAtlas(double scale)
{
    auto atlas =
        std::make_shared<platform::TextureAtlas>(platform::Texture::fromColor(256, 64, 0xff406080, scale));
    // The regions are the same numbers at any scale, since they are given in points and not in
    // texture pixels.
    atlas->addRegion("castle", CASTLE);
    atlas->addRegion("props", PROPS);
    return atlas;
}

// Keeps the arguments of one tile callback in their order: layer, row, column. TileMap::getTile
// takes the layer last, so the same cell is written differently in the two lookups.
struct TileCall {
    int layer;
    int row;
    int col;
    int id;
    PropertyRecord properties;
};

class TMXTileMapLoaderTest : public testing::Test {
protected:
    // The registered callbacks capture the fixture object, so they must be gone before it is
    // destroyed; a later load would otherwise call into a dead object. The iPad switch would
    // likewise leak into the next test.
    void TearDown() override
    {
        TMXTileMapLoader::dispose();
        BFTextureAtlas::setIpad(false);
    }

    // Loads tmx with recording callbacks; the map tiles of the callback go on the map, as the
    // game places them.
    void load(const std::string& tmx, double atlasScale = 1.0)
    {
        // The provider below returns this member, so it has to be set before loadEmbedMap runs.
        atlas = stageAtlas(atlasScale);
        TMXTileMapLoader::addCallbackLayers(
            [this](const std::shared_ptr<kit::BFSprite>& layer, const PropertyRecord& properties) {
                order.push_back("layer " + properties.get("index"));
                layerProperties.push_back(properties);
                // The index property is a position in the map's own layer list, and the sprite
                // handed over must be the very container found there.
                EXPECT_EQ(layer, map->layers()[std::stoi(properties.get("index"))]);
            });
        TMXTileMapLoader::addCallbackTiles([this](const std::shared_ptr<BFTile>& tile, int layer, int row,
                                                  int col, PropertyRecord properties) {
            tiles.push_back({layer, row, col, tile->id(), std::move(properties)});
            // A tile given to the callback is not on the map yet. Without this call getTile would
            // return null for it, as the test without callbacks shows.
            map->addTile(tile, layer, row, col);
        });
        TMXTileMapLoader::addCallbackObjects([this](PropertyRecord record) {
            order.push_back("object " + record.get("name"));
            objects.push_back(std::move(record));
        });
        TMXTileMapLoader::loadEmbedMap(
            *map, "castle_small", tmx, "Pantalla9",
            [this](const std::string& bitmap, const std::string& xml) {
                // Logs both resource keys of each request, so that a test can see how often the
                // atlas was asked for.
                provided.push_back(bitmap + " " + xml);
                return atlas;
            },
            800, 600);
    }

    // Returns null when no callback came for the cell, which is how tests recognise a tile that
    // went straight to the map. The pointer aims into the tiles vector and goes stale when another
    // load adds to it.
    const TileCall* tileCall(int layer, int row, int col) const
    {
        for (const auto& t : tiles) {
            if (t.layer == layer && t.row == row && t.col == col) {
                return &t;
            }
        }
        return nullptr;
    }

    std::shared_ptr<platform::TextureAtlas> atlas;
    // The map is held by a shared_ptr because TileMap::init throws std::logic_error on a map that
    // has no shared owner.
    std::shared_ptr<TileMap> map = std::make_shared<TileMap>();
    std::vector<std::string> order;
    std::vector<std::string> provided;
    std::vector<PropertyRecord> layerProperties;
    std::vector<PropertyRecord> objects;
    std::vector<TileCall> tiles;
};

// The region is in the coordinates of the whole atlas, so it includes the offset of the tileset
// picture. The tile must have an image.
Rectangle cellOf(const BFTile& tile)
{
    return tile.image()->texture()->rootRegion();
}

// Catches std::runtime_error and what derives from it. A std::logic_error, including
// std::out_of_range, passes through and fails the test, so the tests of bad input also pin down
// the type of the exception.
std::string errorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}

} // namespace

TEST_F(TMXTileMapLoaderTest, LayersComeLastToFirstAfterTheirTilesAndObjectsLastToFirst)
{
    load(fixture("castle_small.tmx"));
    EXPECT_EQ(order, (std::vector<std::string>{"layer 2", "layer 1", "layer 0", "object monstruo_final_1",
                                               "object corazon", "object prota", "object rata_1"}));
    // Three layers and two tilesets share one stage atlas, so a single request must serve them
    // all. The two keys are the stage name with _BMP and _XML added.
    EXPECT_EQ(provided, (std::vector<std::string>{"Pantalla9_BMP Pantalla9_XML"})) << "asked once";
    EXPECT_EQ(map->mapWidth(), 6);
    EXPECT_EQ(map->mapHeight(), 3);
    EXPECT_EQ(map->numLayers(), 3);

    // Layer records: properties plus the index, which replaces a property of that name.
    EXPECT_EQ(layerProperties[0], (PropertyRecord{{"divide", "2"}, {"index", "2"}}));
    // Records are stored in the order of the calls, so position 0 belongs to layer 2, position 1
    // to layer 1 and position 2 to layer 0.
    EXPECT_EQ(layerProperties[1], (PropertyRecord{{"index", "1"}}));
    EXPECT_EQ(layerProperties[2], (PropertyRecord{{"flatten", "true"}, {"index", "0"}}));

    // Objects: a property given twice keeps the first; the object's own x, y and name win.
    EXPECT_EQ(objects[2], (PropertyRecord{{"name", "prota"}, {"x", "8.5"}, {"y", "30"}}));
    // The object's custom properties min and max are merged into one record with its name and
    // position.
    EXPECT_EQ(objects[3],
              (PropertyRecord{{"max", "5"}, {"min", "1"}, {"name", "rata_1"}, {"x", "40"}, {"y", "24"}}));

    // Tile callbacks: within a layer from the bottom-right cell to the top-left one.
    std::vector<std::string> walk;
    for (const auto& t : tiles) {
        if (t.layer == 0) {
            walk.push_back(std::to_string(t.row) + "," + std::to_string(t.col));
        }
    }
    // Layer 0 holds more tiles than these five; the rest have no tile element in their tileset and
    // go to the map without a callback.
    EXPECT_EQ(walk, (std::vector<std::string>{"1,5", "1,4", "1,1", "0,1", "0,0"}));
}

TEST_F(TMXTileMapLoaderTest, TilesArePlacedNamedAndCutFromTheirTileset)
{
    load(fixture("castle_small.tmx"));
    // Tileset "castle" (first gid 1, 4 columns); gid 7 is row 1, column 2 of its picture.
    const auto tile = map->getTile(1, 2, 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->id(), 7);
    EXPECT_EQ(tile->name(), "tile_1_2");
    // Positions are cell times tile size: column 2 × 16 = 32 and row 1 × 16 = 16.
    EXPECT_EQ(tile->x(), 32);
    EXPECT_EQ(tile->y(), 16);
    EXPECT_EQ(tile->width(), 16);
    EXPECT_EQ(tile->height(), 16);
    EXPECT_EQ(tile->row(), 1);
    EXPECT_EQ(tile->col(), 2);
    EXPECT_EQ(tile->layer(), 0);
    EXPECT_EQ(tile->smoothing(), "none");
    EXPECT_EQ(tile->parent(), map->layers()[0]);
    // 7 - 1 = 6, and 6 over 4 columns is row 1, column 2, so the cell starts at (16 + 32, 8 + 16)
    // = (48, 24) in the atlas. Map cell and picture cell happen to be equal here; the props tile
    // below tells them apart.
    EXPECT_EQ(cellOf(*tile), (Rectangle{CASTLE.x + 32, CASTLE.y + 16, 16, 16}));

    // Tileset "props" has first gid 65 and 8 columns: 75 is row 1, column 2.
    const auto prop = tileCall(1, 2, 5);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->id, 75);
    // 75 - 65 = 10, and 10 over 8 columns is row 1, column 2, giving (128, 24) in the atlas,
    // although the tile stands in row 2, column 5 of the map.
    EXPECT_EQ(cellOf(*map->getTile(2, 5, 1)), (Rectangle{PROPS.x + 2 * 16, PROPS.y + 16, 16, 16}));
    EXPECT_EQ(prop->properties, (PropertyRecord{{"oneside", "true"}}));
    EXPECT_EQ(TMXTileMapLoader::numTilesets(), 2);
    EXPECT_EQ(TMXTileMapLoader::numTilesetAtlases(), 2);
}

TEST_F(TMXTileMapLoaderTest, TilePropertiesSendTilesToTheCallbackInstead)
{
    load(fixture("castle_small.tmx"));
    // gid 1: two properties, one of them empty (present all the same).
    const auto* corner = tileCall(0, 1, 4);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->properties, (PropertyRecord{{"up", ""}, {"left", "true"}}));
    // A property with an empty value must stay distinguishable from one that is absent.
    EXPECT_TRUE(corner->properties.has("up"));
    // gid 2: a property given twice keeps the first value in the file.
    const auto* twice = tileCall(0, 0, 1);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->properties, (PropertyRecord{{"caer", "true"}}));
    // gid 6: a tile element without properties still sends its tiles to the callback.
    const auto* bare = tileCall(0, 1, 1);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->properties.empty());
    // Five calls come from layer 0, four from layer 2 and one from layer 1, the gid 75.
    EXPECT_EQ(tiles.size(), 10u);
}

// The loader settles on one tileset for a whole layer. Cells whose gid belongs to another tileset
// still become tiles and keep their id, but they have neither image nor properties.
TEST_F(TMXTileMapLoaderTest, ALayerTakesTheTilesetFoundFirstFromItsEnd)
{
    load(fixture("castle_small.tmx"));
    // Layer 1 ends with a "props" cell: its "castle" cells get no image and lose their
    // properties (gid 2 has some in "castle"), so they go to the map as plain tiles.
    for (const auto& [row, col, id] : {std::tuple{1, 1, 3}, std::tuple{0, 0, 2}}) {
        const auto tile = map->getTile(row, col, 1);
        ASSERT_NE(tile, nullptr) << row << "," << col;
        EXPECT_EQ(tile->id(), id);
        EXPECT_EQ(tile->image(), nullptr);
        EXPECT_EQ(tile->parent(), map->layers()[1]);
        // No callback came, although gid 2 has properties in its own tileset.
        EXPECT_EQ(tileCall(1, row, col), nullptr);
    }
    EXPECT_NE(map->getTile(2, 3, 1)->image(), nullptr) << "gid 66 of props";
}

TEST_F(TMXTileMapLoaderTest, AFlippedCellGetsATileWithoutImage)
{
    load(fixture("castle_small.tmx"));
    const auto flipped = map->getTile(0, 5, 0);
    ASSERT_NE(flipped, nullptr);
    // TMX uses the highest bit of a gid as the flag for a horizontal flip. The loader keeps it in
    // the id, which makes the int negative, hence the cast. With the flag set the number falls in
    // no tileset, so neither the image nor the properties of gid 2 are found.
    EXPECT_EQ(static_cast<unsigned>(flipped->id()), 0x80000002u);
    EXPECT_EQ(flipped->image(), nullptr);
    EXPECT_EQ(flipped->parent(), map->layers()[0]) << "a plain tile, although gid 2 has properties";
    EXPECT_EQ(map->getTile(2, 0, 0), nullptr) << "cell 0 makes no tile";
}

TEST_F(TMXTileMapLoaderTest, TilesOfALayerToDivideWaitHiddenUntilItIsDivided)
{
    load(fixture("castle_small.tmx"));
    const auto plain = map->getTile(1, 2, 2);
    ASSERT_NE(plain, nullptr);
    // Loading registers the tile by cell but leaves it without a parent; showing it is up to the
    // later setDividedLayer call.
    EXPECT_EQ(plain->parent(), nullptr);
    // The recording callback adds its tiles without the hidden flag, so those four are on display
    // at once.
    EXPECT_EQ(map->layers()[2]->numChildren(), 4) << "only the callback's tiles (gids 1, 1, 2, 6)";
    // Two columns per strip cut the 6 columns into 3 strips. The tile in column 2 belongs to strip
    // 2 / 2 = 1, which covers columns 2 and 3.
    map->setDividedLayer(2, 2, 3);
    ASSERT_EQ(map->strips().size(), 3u);
    EXPECT_EQ(plain->parent(), map->strips()[1]);
    EXPECT_EQ(map->strips()[1]->numChildren(), 4);
}

// With a texture scale of 0.5 the atlas has half as many pixels, yet regions, tile size and
// positions stay in points. The expected cell therefore equals the one at full scale, and the tile
// needs no stretching.
TEST_F(TMXTileMapLoaderTest, OnTheHalfSizeSetEachTileStillShowsItsOwnCell)
{
    load(fixture("castle_small.tmx"), 0.5);
    const auto tile = map->getTile(1, 2, 0);
    EXPECT_EQ(tile->image()->texture()->scale(), 0.5);
    EXPECT_EQ(cellOf(*tile), (Rectangle{CASTLE.x + 32, CASTLE.y + 16, 16, 16}));
    EXPECT_EQ(tile->width(), 16);
    EXPECT_EQ(tile->scaleX(), 1.0);
}

TEST_F(TMXTileMapLoaderTest, OnIpadTilesOfOneGidShareAnInsetTexture)
{
    // The switch has to be set before the load, because the cells are cut while the map is
    // loading.
    BFTextureAtlas::setIpad(true);
    load(fixture("castle_small.tmx"));
    const auto a = map->getTile(0, 2, 0); // gid 3
    const auto b = map->getTile(2, 2, 0); // gid 3
    // Compares the pointers, so both tiles must hold the same texture object and not merely equal
    // regions.
    EXPECT_EQ(a->image()->texture(), b->image()->texture());
    // gid 3 is column 2 of row 0, so the full cell starts at (48, 8). One point is taken off on
    // each side: it starts at (49, 9) and measures 16 - 2 = 14.
    EXPECT_EQ(cellOf(*a), (Rectangle{CASTLE.x + 33, CASTLE.y + 1, 14, 14}));
    EXPECT_EQ(a->width(), 16) << "stretched back to the tile size";
}

TEST_F(TMXTileMapLoaderTest, WithoutCallbacksPropertyTilesAreDroppedAndDisposeClearsThem)
{
    // Also shows that dispose is accepted when nothing has been loaded yet.
    TMXTileMapLoader::dispose();
    TMXTileMapLoader::loadEmbedMap(
        *map, "castle_small", fixture("castle_small.tmx"), "Pantalla9",
        [](const std::string&, const std::string&) { return stageAtlas(1.0); }, 800, 600, 2.0);
    // gid 1 has properties, so its tile is meant for the callback; with none registered it does
    // not reach the map.
    EXPECT_EQ(map->getTile(1, 4, 0), nullptr);
    // Column 2 × 16 × scale 2 = 64, and the width grows from 16 to 32 in the same way.
    EXPECT_EQ(map->getTile(1, 2, 0)->x(), 64) << "positions times the scale";
    EXPECT_EQ(map->getTile(1, 2, 0)->width(), 32);

    load(fixture("castle_small.tmx"));
    EXPECT_FALSE(order.empty());
    TMXTileMapLoader::dispose();
    EXPECT_EQ(TMXTileMapLoader::numTilesets(), 0);
    // Emptied after dispose, so that an entry found at the end could come only from a callback
    // that survived it.
    order.clear();
    map = std::make_shared<TileMap>();
    TMXTileMapLoader::loadEmbedMap(
        *map, "castle_small", fixture("castle_small.tmx"), "Pantalla9",
        [](const std::string&, const std::string&) { return stageAtlas(1.0); }, 800, 600);
    EXPECT_TRUE(order.empty()) << "dispose clears the callbacks";
    EXPECT_EQ(map->getTile(1, 2, 0)->x(), 32) << "and the scale";
}

// The loader refuses to be re-entered while a load is running. Both calls must throw without
// harming the outer load, which still calls back for all four objects and leaves a usable map.
TEST_F(TMXTileMapLoaderTest, ACallbackMayNeitherLoadAgainNorDisposeTheLoader)
{
    const std::string tmx = fixture("castle_small.tmx");
    const auto provider = [](const std::string&, const std::string&) { return stageAtlas(1.0); };
    int calls = 0;
    TMXTileMapLoader::addCallbackObjects([&](PropertyRecord) {
        ++calls;
        // The inner map has a shared owner on purpose: a plain local one could raise
        // std::logic_error from TileMap::init and let the check pass for the wrong reason.
        auto other = std::make_shared<TileMap>();
        EXPECT_THROW(TMXTileMapLoader::loadEmbedMap(*other, "again", tmx, "Pantalla9", provider, 800, 600),
                     std::logic_error);
        EXPECT_THROW(TMXTileMapLoader::dispose(), std::logic_error);
    });
    TMXTileMapLoader::loadEmbedMap(*map, "castle_small", tmx, "Pantalla9", provider, 800, 600);
    EXPECT_EQ(calls, 4);
    EXPECT_NE(map->getTile(1, 2, 0), nullptr);
}

TEST_F(TMXTileMapLoaderTest, BadInputEndsTheLoadWithAMessageNamingMapAndFault)
{
    const std::string good = fixture("castle_small.tmx");
    // Cuts out the text between the data tags of the named layer: it finds the name attribute,
    // then the next data tag, then the end of that tag. The name must exist in the document, as a
    // failed search is not handled.
    const auto dataOf = [&](const std::string& layer) {
        const auto at = good.find("<data", good.find("name=\"" + layer + "\""));
        const auto start = good.find('>', at) + 1;
        return good.substr(start, good.find("</data>", start) - start);
    };
    struct Case {
        std::string what;
        std::string tmx;
        std::string message;
    };
    // Each message is a required beginning, not the whole text. The renamed picture is reported
    // for layer 1 because that layer takes the props tileset, while layer 2, handled earlier, gets
    // by with castle. The 18 cells expected in the short layer are 6 × 3.
    const std::vector<Case> cases = {
        {"cut short", good.substr(0, good.size() / 2),
         "map \"castle_small\": the TMX document does not parse"},
        {"not a map", "<tileset/>", "map \"castle_small\": the TMX document has no map element"},
        {"no size", replaced(good, "width=\"6\" height=\"3\" tilewidth", "height=\"3\" tilewidth"),
         "map \"castle_small\": the map element needs a width"},
        {"CSV data", replaced(good, dataOf("mezcla"), "\n2,0,0,0,0,0,\n0,3,0,0,0,0,\n0,0,0,66,0,75\n"),
         "map \"castle_small\": layer 1 \"mezcla\": the cell data it is not Base64 + zlib"},
        {"Base64 without zlib", replaced(good, dataOf("fondo"), "AQAAAAIAAAADAAAA"),
         "map \"castle_small\": layer 0 \"fondo\": the cell data it is not Base64 + zlib"},
        {"too few cells", replaced(good, dataOf("principal"), "eJxjZGBgAAAACAAC"),
         "map \"castle_small\": layer 2 \"principal\": the cell data it holds 1 cells, the map has 18"},
        {"missing picture", replaced(good, "props.png", "statues.png"),
         "map \"castle_small\": layer 1 \"mezcla\": the stage atlas \"Pantalla9\" has no picture \"statues\" "
         "for tileset 1 \"props\""},
    };
    // The cases run one after another without dispose, so a failed load must leave the loader
    // ready for the next. Were it still marked as loading, the next call would throw
    // std::logic_error, which errorOf does not catch.
    for (const Case& c : cases) {
        map = std::make_shared<TileMap>();
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the message begins with the expected text. The streamed part is evaluated only when
        // the check fails, and then loads once more.
        EXPECT_EQ(errorOf([&] { load(c.tmx); }).rfind(c.message, 0), 0u)
            << c.what << ": " << errorOf([&] { load(c.tmx); });
    }

    // The stage atlas itself is missing.
    for (const bool throws : {false, true}) {
        map = std::make_shared<TileMap>();
        const std::string message = errorOf([&] {
            TMXTileMapLoader::loadEmbedMap(
                *map, "Mapa_9", good, "Pantalla9",
                [throws](const std::string& key,
                         const std::string&) -> std::shared_ptr<platform::TextureAtlas> {
                    if (throws) {
                        // std::out_of_range is not a std::runtime_error, so errorOf sees a message
                        // only if the loader turns the provider's exception into its own error and
                        // carries the original text along.
                        throw std::out_of_range("no resource \"" + key + "\"");
                    }
                    return nullptr;
                },
                800, 600);
        });
        // Layer 2 is named because layers are handled from the last to the first, so it is the
        // first to need the atlas. The map name here differs from the other cases and must come
        // from the argument.
        EXPECT_EQ(message.rfind("map \"Mapa_9\": layer 2 \"principal\": the stage atlas \"Pantalla9\"", 0),
                  0u)
            << message;
        EXPECT_NE(message.find(throws ? "no resource \"Pantalla9_BMP\"" : "is not available"),
                  std::string::npos)
            << message;
    }
}

TEST_F(TMXTileMapLoaderTest, NumbersOutOfRangeAndOversizedMapsAreRefusedNamingMapAndWhat)
{
    const std::string good = fixture("castle_small.tmx");
    std::string manyLayers = good;
    // 3 + 126 = 129 layers, one more than the 128 allowed. Each round puts the marker text back
    // behind the new layer, so the next round finds it again.
    for (int i = 0; i < 126; ++i) {
        manyLayers =
            replaced(manyLayers, "<objectgroup id=\"4\"", "<layer name=\"more\"/><objectgroup id=\"4\"");
    }
    struct Case {
        std::string what;
        std::string tmx;
        std::string message;
    };
    // The limits are checked in an order that these cases rely on. 500 × 500 = 250000 cells pass
    // for one layer, but three make 750000, above 524288. The 500000 × 1 map would break that
    // total too, yet it must be refused for its width of 500000 × 4096 = 2048000000 pixels. The
    // size cases keep the old cell data of 18 cells, so they must fail before the data is compared
    // with the map.
    const std::vector<Case> cases = {
        {"a first gid past every cell number", fixture("gid_overflow.tmx"),
         "map \"castle_small\": tileset 0 \"\": firstgid=\"9223372036854775807\" is out of range (0 to "
         "2147483647)"},
        {"a last gid past every cell number", fixture("last_gid_overflow.tmx"),
         "map \"castle_small\": tileset 0 \"t\": its last gid, 2147483902, is beyond 2147483647"},
        {"a cell size and spacing past the int range", fixture("spacing_overflow.tmx"),
         "map \"castle_small\": tileset 0 \"t\": tilewidth=\"2147483647\" is out of range (-4096 to 4096)"},
        {"a picture past the largest texture",
         replaced(good, "width=\"128\" height=\"32\"", "width=\"128\" height=\"2147483647\""),
         "map \"castle_small\": tileset 1 \"props\": its image: height=\"2147483647\" is out of range"},
        {"a tile id past every cell number",
         replaced(good, "<tile id=\"10\">", "<tile id=\"9223372036854775807\">"),
         "map \"castle_small\": tileset 1 \"props\": a tile: id=\"9223372036854775807\" is out of range"},
        {"1-pixel cells on a 4096-pixel picture", fixture("tiny_cells.tmx"),
         "map \"castle_small\": tileset 0 \"t\" cuts its picture into 4096 × 4096 cells, more than the "
         "65536"},
        {"tilesets with too many cells together",
         replaced(replaced(good, "name=\"props\" tilewidth=\"16\"", "name=\"props\" tilewidth=\"1\""),
                  "width=\"128\" height=\"32\"", "width=\"256\" height=\"256\""),
         "map \"castle_small\": its tilesets have more than 65536 cells together"},
        {"a width past the int range",
         replaced(good, "width=\"6\" height=\"3\"", "width=\"99999999999\" height=\"3\""),
         "map \"castle_small\": the map element: width=\"99999999999\" is out of range (1 to 524288)"},
        {"a tile size of 0",
         replaced(good, "tilewidth=\"16\" tileheight=\"16\" infinite",
                  "tilewidth=\"0\" tileheight=\"16\" infinite"),
         "map \"castle_small\": the map element: tilewidth=\"0\" is out of range (1 to 4096)"},
        {"a layer of too many cells",
         replaced(good, "width=\"6\" height=\"3\"", "width=\"2000\" height=\"1000\""),
         "map \"castle_small\": the map is 2000 × 1000 cells, more than the 524288 a map may have"},
        {"too many cells in all", replaced(good, "width=\"6\" height=\"3\"", "width=\"500\" height=\"500\""),
         "map \"castle_small\": its 3 layers of 500 × 500 cells come to more than the 524288 cells"},
        {"a map too wide in pixels",
         replaced(replaced(good, "width=\"6\" height=\"3\"", "width=\"500000\" height=\"1\""),
                  "tilewidth=\"16\" tileheight=\"16\" infinite",
                  "tilewidth=\"4096\" tileheight=\"16\" infinite"),
         "map \"castle_small\": the map is 2048000000 × 16 pixels, more than the 1073741824 a side may have"},
        {"too many layers", manyLayers, "map \"castle_small\": the map has more than 128 layers"},
    };
    for (const Case& c : cases) {
        // A fresh map for each case keeps whatever a refused load left behind out of the next one.
        map = std::make_shared<TileMap>();
        const std::string message = errorOf([&] { load(c.tmx); });
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
    }
}
