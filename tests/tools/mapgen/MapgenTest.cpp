// The stage-map generator: reading sources, choosing tiles by the sides they
// show, placing objects from the map around them, and writing TMX.
#include "Legend.hpp"
#include "MapBuilder.hpp"
#include "MapError.hpp"
#include "MapSource.hpp"
#include "TmxWriter.hpp"

#include <pugixml.hpp>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using mapgen::Legend;
using mapgen::MapBuilder;
using mapgen::MapError;
using mapgen::MapSource;
using mapgen::StageMap;
using mapgen::TmxWriter;

// The numbers are tile cells counted from 0 in a tileset of 16 columns. With looks starting at 0,
// a solid cell's number equals its mask of open sides. The letter "o" appears twice, as the dark
// back wall and as the mage's third spot, which works because object markers are written in a grid
// of their own.
const char* kLegend = R"({
  "tileSize": 32, "tilesetColumns": 16, "tilesetRows": 16,
  "layers": [
    { "name": "fondo", "grid": "fondo", "properties": { "flatten": "true" } },
    { "name": "principal", "grid": "principal", "properties": { "divide": "25" } },
    { "name": "decorado", "grid": "decorado", "properties": { "flatten": "true" } },
    { "name": "colision", "grid": "colision", "properties": { "draw": "false" }, "hiddenInEditor": true }
  ],
  "solid": { "char": "#", "looks": [0], "extras": {} },
  "platforms": { "=": { "left": 48, "middle": [49], "right": 50, "single": 51, "caer": "true" } },
  "backwall": { "char": ":", "looks": [64], "top": [69], "dark": { "char": "o", "tile": 71 } },
  "markers": { "caer": 61, "noCaer": 62 },
  "pillars": { "P": { "cap": 80, "shaft": 96, "base": 112 } },
  "chains": { "c": { "link": 90, "end": 106 } },
  "stamps": { "W": { "tile": 85, "w": 2, "h": 2 }, "M": { "tile": 128, "w": 2, "h": 1, "platformTop": true } },
  "objects": { "@": { "kind": "prota" }, "r": { "kind": "walker", "name": "rata" }, "X": { "kind": "boss" },
               "a": { "kind": "spider", "name": "aracnido" }, "m": { "kind": "mage", "name": "mago" },
               "n": { "kind": "mageSpot2" }, "o": { "kind": "mageSpot3" } }
})";

// Assembles a source in the order header, tile grid, object grid. The extra text is appended
// untouched, so it must bring its own section heading and line ends. Both grids need the same
// number of rows and columns, or parsing fails before the builder runs.
std::string source(const std::vector<std::string>& principal, const std::vector<std::string>& objetos,
                   const std::string& extra = "", const std::string& boss = "")
{
    std::string text = "tileset castillo1 tilesets/castillo1.png\nscroll 11950\n";
    if (!boss.empty()) {
        text += "boss " + boss + "\n";
    }
    text += "[principal]\n";
    for (const auto& row : principal) {
        text += row + "\n";
    }
    text += "[objetos]\n";
    for (const auto& row : objetos) {
        text += row + "\n";
    }
    return text + extra;
}

// Runs the whole chain from text to finished map. A MapError from parsing or building passes
// straight through to the caller, which the tests of broken sources rely on.
StageMap build(const std::string& text)
{
    const auto legend = Legend::parse(kLegend, "legend.json");
    const auto src = MapSource::parse(text, "Mapa_9.txt");
    return MapBuilder(src, legend).build();
}

// Returns a reference into the map's own list, so the map has to outlive it. A name that is not
// found throws, which ends the test as failed instead of handing back a dummy.
const StageMap::Object& object(const StageMap& map, const std::string& name)
{
    for (const auto& o : map.objects) {
        if (o.name == name) {
            return o;
        }
    }
    throw std::runtime_error("no object " + name);
}

// The first match wins. A key that is absent gives the same empty text as a key with an empty
// value.
std::string property(const StageMap::Object& o, const std::string& key)
{
    for (const auto& [k, v] : o.properties) {
        if (k == key) {
            return v;
        }
    }
    return "";
}

// Cells are stored row by row, so in a map 6 wide, row 1 and column 2 is index 8. An empty cell is
// -1, and a layer that does not exist gives -2 so the two cannot be confused. The row and column
// must lie inside the map, as they are not checked.
int cell(const StageMap& map, const std::string& layer, int row, int col)
{
    for (const auto& l : map.layers) {
        if (l.name == layer) {
            return l.cells[static_cast<std::size_t>(row * map.width + col)];
        }
    }
    return -2;
}

TEST(MapSourceTest, FaultsNameTheFileAndWhatIsWrong)
{
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"tileset a a.png\nscroll 10\n[principal]\n...\n..\n", "row 1 is 2 columns wide"},
        {"tileset a a.png\nscroll 10\n[principal]\n..\n[objetos]\n..\n..\n", "rows, other grids"},
        {"tilesett a a.png\n", ":1: unknown header line"},
        {"scroll 10\n[principal]\n..\n", "no 'tileset' header line"},
        {"tileset a a.bmp\n", "must be a .png path"},
        {"tileset a a.png\nscroll -3\n", "scroll needs a positive number"},
        {"tileset a a.png\nscroll 10\n[principal]\n..\n[propiedades]\n3;4 min=1\n",
         ":6: a property line starts with col,row"},
        {"tileset a a.png\nscroll 10\n[principal]\n..\n[propiedades]\n0,0 min\n", "'min' is not key=value"},
    };
    for (const auto& c : cases) {
        try {
            MapSource::parse(c.text, "Mapa_9.txt");
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const MapError& e) {
            const std::string what = e.what();
            // The file name has to open the message, not merely occur in it.
            EXPECT_EQ(what.rfind("Mapa_9.txt", 0), 0U) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST(MapBuilderTest, SolidCellsShowTheSidesThatFaceOpenSpaceWithTheirEdges)
{
    const auto map =
        build(source({"......", ".##...", ".###..", "######"}, {"......", "......", "....@.", "......"}));
    // Looks start at cell 0, so a solid cell is drawn with cell = its exposure mask.
    struct Case {
        int row;
        int col;
        int mask;
    };
    // A bit is set for each side that faces an open cell. The cell at row 2, column 3 has open
    // cells above it and to its right, and stone to its left and below, so it shows up and right.
    const std::vector<Case> cases = {
        {1, 1, MapBuilder::kUp | MapBuilder::kLeft},
        {1, 2, MapBuilder::kUp | MapBuilder::kRight},
        {2, 1, MapBuilder::kLeft},
        {2, 2, 0},
        {2, 3, MapBuilder::kUp | MapBuilder::kRight},
        {3, 0, MapBuilder::kUp}, // the map border counts as solid: no crusher at the map's left end
        {3, 5, MapBuilder::kUp},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cell(map, "principal", c.row, c.col), c.mask) << "row " << c.row << " col " << c.col;
    }
    EXPECT_EQ(map.tileProperties.count(0), 0U) << "inner stone must carry no properties";
    // Properties keep their order and the comparison includes it, so up has to be written before
    // left.
    const auto& corner = map.tileProperties.at(MapBuilder::kUp | MapBuilder::kLeft);
    EXPECT_EQ(corner, (mapgen::Properties{{"up", "true"}, {"left", "true"}}));
    // No cell in this map is open on all four sides, yet mask 15 has its properties. They are
    // therefore set up for the tileset as a whole and not just for the tiles in use.
    const auto& all = map.tileProperties.at(15);
    EXPECT_EQ(all.size(), 4U);
}

TEST(MapBuilderTest, PlatformsGetTheirEndsAndAreOneWay)
{
    const auto map =
        build(source({"=.===.", "......", "......", "######"}, {"......", "......", ".@....", "......"}));
    // A platform with no neighbour takes the single tile. The run in columns 2 to 4 takes the left
    // end, the middle and the right end.
    EXPECT_EQ(cell(map, "principal", 0, 0), 51);
    EXPECT_EQ(cell(map, "principal", 0, 2), 48);
    EXPECT_EQ(cell(map, "principal", 0, 3), 49);
    EXPECT_EQ(cell(map, "principal", 0, 4), 50);
    // Marker 61 must behave exactly like the platform tiles, because it stands in for them where
    // the visible tile is furniture.
    for (int id : {48, 49, 50, 51, 61}) {
        EXPECT_EQ(map.tileProperties.at(id),
                  (mapgen::Properties{{"oneside", "true"}, {"up", "true"}, {"caer", "true"}}));
    }
    // Reads the last property, so this relies on caer being written after the others.
    EXPECT_EQ(map.tileProperties.at(62).back().second, "false");
}

TEST(MapBuilderTest, WalkersRoamTheirFloorBetweenWallsAndPits)
{
    // Floor top at row 4 (y 128); a pit at column 1, a wall at column 9.
    const auto map =
        build(source({"..........", "..........", "..........", ".........#", "#.########", "#.########"},
                     {"..........", "..........", "..........", "...r...@..", "..........", ".........."}));
    // The name is the legend's name plus a number that starts at 1. The hero is the exception and
    // is plain "prota".
    const auto& rat = object(map, "rata_1");
    // Height is measured from the top of the floor under the marker, here 4 * 32 = 128, which puts
    // the rat at 63. Its x is the middle of column 3, 96 + 16 = 112.
    EXPECT_EQ(rat.y, 128 - 65);
    EXPECT_EQ(rat.x, 3 * 32 + 16);
    // The range is given in tile columns, not pixels. Column 1 has no floor, so the walk starts at
    // column 2.
    EXPECT_EQ(property(rat, "min"), "2");
    EXPECT_EQ(property(rat, "max"), "7"); // the last free column is 8; the range keeps one tile from the wall
    EXPECT_EQ(object(map, "prota").y, 128 - 10);
}

TEST(MapBuilderTest, BossesStandWhereTheirFightsNeedThem)
{
    const std::vector<std::string> ground = {"......", "......", "......", "######"};
    const std::vector<std::string> marks = {"......", "......", "@...X.", "......"};
    // The object is copied here, and has to be, because the map it comes from is a temporary that
    // is gone when the statement ends. The name comes from the boss line of the header, as the
    // marker in the legend has none.
    const auto necro = object(build(source(ground, marks, "", "monstruo_final_2")), "monstruo_final_2");
    EXPECT_EQ(necro.y, 96 - 100);
    // The marker stands in column 4 of a map six columns wide, so these limits clearly do not come
    // from its position.
    EXPECT_EQ(property(necro, "min"), "376");
    EXPECT_EQ(property(necro, "max"), "394");
    const auto ship = object(build(source(ground, marks, "", "monstruo_final_1")), "monstruo_final_1");
    // The ship's x is counted from the scroll value in the header, 11950 + 715 = 12665, and not
    // from the marker's column. Its height still follows the floor below the marker, whose top is
    // at 3 * 32 = 96.
    EXPECT_EQ(ship.x, 11950 + 715);
    EXPECT_EQ(ship.y, 96 - 285);
    const auto count = object(build(source(ground, marks, "", "monstruo_final_3")), "monstruo_final_3");
    EXPECT_EQ(count.y, 96 - 110);
}

TEST(MapBuilderTest, SpidersHangFromTheCeilingAndMagesTakeTheirSpots)
{
    // The property line addresses the spider as column 2, row 1. It gives only max, so min keeps
    // the value the builder worked out.
    const auto map = build(source({"######", "......", "......", "......", "......", "......", "######"},
                                  {"......", "..a...", "......", "......", "......", "@m.n.o", "......"},
                                  "[propiedades]\n2,1 max=3\n"));
    const auto& spider = object(map, "aracnido_1");
    EXPECT_EQ(property(spider, "min"), "0");
    EXPECT_EQ(property(spider, "max"), "3") << "a property line replaces the measured value";
    const auto& mage = object(map, "mago_1");
    // The three spots come from the markers m, n and o in columns 1, 3 and 5, but they end up as
    // properties of a single mage object.
    EXPECT_EQ(property(mage, "pos1X"), "1");
    EXPECT_EQ(property(mage, "pos2X"), "3");
    EXPECT_EQ(property(mage, "pos3X"), "5");
    // The marker stands on row 5 and the stored row is 4, one tile higher.
    EXPECT_EQ(property(mage, "pos3Y"), "4");
}

TEST(MapBuilderTest, FurnitureTopsBecomeOneWayMarkersOnTheHiddenLayer)
{
    const auto map = build(source({"......", "......", "######"}, {"......", "@.....", "......"},
                                  "[decorado]\n......\n..M...\n......\n"));
    // The piece is two tiles wide, so its one character in the grid fills its own cell and the
    // next one with consecutive tiles.
    EXPECT_EQ(cell(map, "decorado", 1, 2), 128);
    EXPECT_EQ(cell(map, "decorado", 1, 3), 129);
    // The picture stays on its own layer, and the marker that makes its top a one-way floor goes
    // to the same cells of the hidden one. Column 4 is past the piece and stays empty.
    EXPECT_EQ(cell(map, "colision", 1, 2), 61);
    EXPECT_EQ(cell(map, "colision", 1, 3), 61);
    EXPECT_EQ(cell(map, "colision", 1, 4), -1);
}

TEST(MapBuilderTest, BrokenSourcesNameTheCell)
{
    struct Case {
        std::vector<std::string> principal;
        std::vector<std::string> objetos;
        std::string extra;
        std::string message;
    };
    // Positions in the messages are column first, then row, both from 0. The stamp W is two tiles
    // wide, so in a map of four columns it runs off when placed in column 3, and two of them side
    // by side both claim column 1.
    const std::vector<Case> cases = {
        {{"....", "####"}, {"....", "####"}, "", "unknown object marker '#'"},
        {{"....", "####"},
         {"@...", ".r.."},
         "",
         "(col 1, row 1): object marker 'r' sits inside solid ground"},
        {{"....", "...."}, {"@...", "...."}, "", "(col 0, row 0): the object marker has no floor below it"},
        {{"....", "####"}, {"@.@.", "...."}, "", "a second hero marker"},
        {{"....", "####"}, {"....", "...."}, "", "exactly one hero marker"},
        {{"..%.", "####"}, {"@...", "...."}, "", "unknown character '%' in [principal]"},
        {{"....", "####"}, {"@...", "...."}, "[decorado]\n...W\n....\n", "runs off the map"},
        {{"....", "####"}, {"@...", "...."}, "[decorado]\nWW..\n....\n", "overlaps another piece"},
        {{"....", "####"}, {"@m..", "...."}, "", "a mage needs its second and third spots"},
        {{"....", "####"},
         {"@...", "...."},
         "[propiedades]\n2,0 min=1\n",
         "properties given for a cell without an object"},
    };
    for (const auto& c : cases) {
        try {
            build(source(c.principal, c.objetos, c.extra));
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const MapError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("Mapa_9.txt", 0), 0U) << e.what();
        }
    }
}

TEST(TmxWriterTest, Base64FollowsTheStandardAlphabetAndPadding)
{
    // The lengths cover both kinds of padding and none. The last case has bytes above 127 and
    // reaches the end of the alphabet: ff fe splits into 63, 63 and 56, which gives "//4" and one
    // pad sign.
    const std::vector<std::pair<std::string, std::string>> cases = {{"", ""},
                                                                    {"f", "Zg=="},
                                                                    {"fo", "Zm8="},
                                                                    {"foo", "Zm9v"},
                                                                    {"foob", "Zm9vYg=="},
                                                                    {"foobar", "Zm9vYmFy"},
                                                                    {"\xff\xfe", "//4="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(TmxWriter::base64(std::vector<std::uint8_t>(plain.begin(), plain.end())), encoded);
    }
}

TEST(TmxWriterTest, WritesWhatTiledAndTheGameReadLayersAsOneZlibRun)
{
    const auto map = build(source({"......", "..=...", "######"}, {"......", "@.....", "......"}));
    pugi::xml_document doc;
    // Fatal, because the checks below would have nothing to read in a document that failed to
    // parse.
    ASSERT_TRUE(doc.load_string(TmxWriter::write(map).c_str()));
    const auto root = doc.child("map");
    EXPECT_STREQ(root.attribute("orientation").value(), "orthogonal");
    EXPECT_EQ(root.attribute("width").as_int(), 6);
    const auto ts = root.child("tileset");
    EXPECT_EQ(ts.attribute("firstgid").as_int(), 1);
    EXPECT_EQ(ts.attribute("spacing").as_int(), 0);
    EXPECT_EQ(ts.attribute("margin").as_int(), 0);
    EXPECT_STREQ(ts.child("image").attribute("source").value(), "tilesets/castillo1.png");
    // 16 columns of 32 pixels make 512, with no spacing or margin to add.
    EXPECT_EQ(ts.child("image").attribute("width").as_int(), 512);
    int layers = 0;
    for (auto layer : root.children("layer")) {
        ++layers;
        const auto data = layer.child("data");
        EXPECT_STREQ(data.attribute("encoding").value(), "base64");
        EXPECT_STREQ(data.attribute("compression").value(), "zlib");
        const std::string text = data.child_value();
        EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos) << "the Base64 run must be unbroken";
        if (std::string(layer.attribute("name").value()) == "colision") {
            // A missing attribute would read as 1 here, so the layer passes only if it is
            // explicitly written as hidden.
            EXPECT_EQ(layer.attribute("visible").as_int(1), 0);
        }
    }
    // The source fills just one tile grid, but each of the legend's four layers must be written,
    // empty or not.
    EXPECT_EQ(layers, 4);
    const auto hero = root.child("objectgroup").child("object");
    EXPECT_STREQ(hero.attribute("name").value(), "prota");
    EXPECT_TRUE(hero.child("point"));
}

TEST(TmxWriterTest, LayerCellsRoundTripAsLittleEndianGids)
{
    // Empty cells become 0 and the others are raised by the first gid, here 1. The values 255 and
    // 70000 turn into 256 and 70001, which need a second and a third byte and so reveal a wrong
    // byte order.
    const std::vector<int> cells = {-1, 0, 15, 255, -1, 70000};
    const auto text = TmxWriter::encodeLayer(cells, 1);
    // Decode with a plain table to stay independent of the writer.
    std::vector<std::uint8_t> packed;
    // Collects six bits per character and hands out a byte once eight are there. For "Zg" the
    // values 25 and 32 make 1632 in twelve bits, and shifting out the four left over gives 102,
    // the letter f.
    unsigned buffer = 0;
    int bits = 0;
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (char c : text) {
        if (c == '=') {
            break;
        }
        buffer = (buffer << 6) | static_cast<unsigned>(alphabet.find(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The cast keeps the low eight bits, which drops the bits of earlier bytes still
            // sitting higher up in the buffer.
            packed.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    std::vector<std::uint8_t> raw(cells.size() * 4);
    // Goes in as the room available and comes back as the length unpacked. Longer data makes
    // uncompress fail, and shorter data is caught by the size check after it.
    uLongf size = static_cast<uLongf>(raw.size());
    ASSERT_EQ(uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
    ASSERT_EQ(size, raw.size());
    const std::vector<std::uint32_t> expected = {0, 1, 16, 256, 0, 70001};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The lowest byte comes first. The bytes 71 11 01 00 in hexadecimal make 70001.
        const std::uint32_t gid = raw[i * 4] | (raw[i * 4 + 1] << 8) | (raw[i * 4 + 2] << 16) |
                                  (static_cast<std::uint32_t>(raw[i * 4 + 3]) << 24);
        EXPECT_EQ(gid, expected[i]) << i;
    }
}

} // namespace
