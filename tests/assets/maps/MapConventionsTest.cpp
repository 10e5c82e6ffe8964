// The built stage maps follow the conventions the game's map loader and
// stage build rely on.
#include "assets/maps/StageFacts.hpp"
#include "assets/maps/TmxFile.hpp"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// Adds no state of its own: GetParam() gives the stage, and a test that needs the parsed map
// builds its own TmxFile. The tests therefore depend neither on order nor on each other, and a new
// stage in allStages() gets all of them.
class MapConventions : public ::testing::TestWithParam<StageFacts> {};

// Reads the size straight from the PNG header, without decoding the picture. The first 24 bytes
// are the 8-byte signature, the IHDR chunk's length and type (4 bytes each), then width and
// height. A missing, short or non-PNG file gives {0, 0}, which the caller sees as a size mismatch.
std::pair<int, int> pngSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    // A file shorter than 24 bytes puts the stream in a failed state, so the stream is tested
    // before the signature letters.
    if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') {
        return {0, 0};
    }
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 1, 64 at offset 16 give 1 *
    // 256 + 64 = 320 pixels.
    auto be = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return {be(16), be(20)};
}

TEST_P(MapConventions, IsAnOrthogonalMapOf32PixelTilesCoveringTheFinalView)
{
    const TmxFile map(GetParam().mapPath());
    EXPECT_EQ(map.orientation, "orthogonal");
    EXPECT_EQ(map.tileWidth, 32);
    EXPECT_EQ(map.tileHeight, 32);
    EXPECT_GE(map.width, GetParam().minColumns);
    // 25 rows are 800 px and 27 rows are 864 px, so the height may vary by two tiles only.
    EXPECT_GE(map.height, 25);
    EXPECT_LE(map.height, 27);
}

// loadStage() reads the full-size map even when it takes the half-size atlas, so both copies must
// agree byte for byte. Binary mode makes a difference in line endings count too.
TEST_P(MapConventions, FullAndHalfSizeSetsHoldTheSameMap)
{
    std::ifstream a(GetParam().mapPath(), std::ios::binary);
    std::ifstream b(GetParam().halfSizeMapPath(), std::ios::binary);
    std::stringstream ta;
    std::stringstream tb;
    ta << a.rdbuf();
    tb << b.rdbuf();
    // Two files that cannot be opened would both read as empty text and compare equal; this stops
    // that from passing.
    ASSERT_FALSE(ta.str().empty());
    EXPECT_EQ(ta.str(), tb.str());
}

// Follows each tileset picture through three places that must agree: its region in the atlas's
// sheet.json, the SVG that region names, and the PNG beside the built map. The size written in the
// map is the reference for both pictures.
TEST_P(MapConventions, TilesetsAreEmbeddedPicturesOfTheStageAtlas)
{
    const TmxFile map(GetParam().mapPath());
    // With no tilesets the loop below would check nothing and the test would pass.
    ASSERT_FALSE(map.tilesets.empty());
    // The stage atlas's source: each tileset picture must be one of its regions, kept whole.
    const auto sheetDir = sourceRoot() / "assets" / "sheets" / GetParam().atlas;
    std::ifstream sheetIn(sheetDir / "sheet.json");
    ASSERT_TRUE(sheetIn) << "no sheet.json for " << GetParam().atlas;
    const auto sheet = nlohmann::json::parse(sheetIn);
    // The names are formed like the bitmap and XML keys that builtAtlases() looks up: the atlas
    // name plus a suffix.
    EXPECT_EQ(sheet.at("texture"), GetParam().atlas + "_BMP");
    EXPECT_EQ(sheet.at("xml"), GetParam().atlas + "_XML");
    for (const auto& ts : map.tilesets) {
        EXPECT_EQ(ts.tileWidth, 32);
        EXPECT_EQ(ts.tileHeight, 32);
        EXPECT_EQ(ts.spacing, 0);
        EXPECT_EQ(ts.margin, 0);
        // The picture must divide into whole tiles, since there is no spacing or margin to take up
        // a remainder: 256 px is 8 tiles, while 250 px would leave 26 px over.
        EXPECT_EQ(ts.imageWidth % 32, 0);
        EXPECT_EQ(ts.imageHeight % 32, 0);
        // Must come before the substr below: on a shorter name size() - 4 wraps around to a huge
        // unsigned position and substr throws.
        ASSERT_GE(ts.imageSource.size(), 4U);
        EXPECT_EQ(ts.imageSource.substr(ts.imageSource.size() - 4), ".png");
        const std::string name = ts.pictureName();
        bool found = false;
        for (const auto& region : sheet.at("regions")) {
            if (region.value("name", std::string()) != name) {
                continue;
            }
            found = true;
            // The default is true, so a region that leaves out "trim" fails; it has to say false
            // outright.
            EXPECT_EQ(region.value("trim", true), false) << name << " must stay untrimmed";
            const auto svg = sheetDir / region.at("svg").get<std::string>();
            std::ifstream svgIn(svg);
            std::stringstream text;
            text << svgIn.rdbuf();
            // This is a plain text search, so the SVG must write both attributes in this order
            // with one space between them, such as width="256" height="128". The same size in
            // another order or with a unit is not found.
            const std::string size = "width=\"" + std::to_string(ts.imageWidth) + "\" height=\"" +
                                     std::to_string(ts.imageHeight) + "\"";
            EXPECT_NE(text.str().find(size), std::string::npos) << svg << " is not " << size;
        }
        EXPECT_TRUE(found) << name << " is no region of " << GetParam().atlas;
        // Tiled finds the picture beside the built map.
        const auto picture = std::filesystem::path(GetParam().mapPath()).parent_path() / ts.imageSource;
        EXPECT_EQ(pngSize(picture.string()), std::make_pair(ts.imageWidth, ts.imageHeight)) << picture;
    }
}

// Checks the raw cell data that the other map tests build on. A cell holds a gid, a tile number
// counted across all tilesets, with 0 for an empty cell.
TEST_P(MapConventions, LayersDecodeToWholeGridsOfOneTilesetWithoutFlips)
{
    const TmxFile map(GetParam().mapPath());
    ASSERT_FALSE(map.layers.empty());
    for (const auto& layer : map.layers) {
        EXPECT_EQ(layer.encoding, "base64") << layer.name;
        EXPECT_EQ(layer.compression, "zlib") << layer.name;
        // One gid for each cell, empty ones included: a map of 200 by 25 tiles needs 5000. A
        // shorter or longer list would shift or lose cells when they are looked up by row and
        // column.
        EXPECT_EQ(layer.gids.size(), static_cast<std::size_t>(map.width * map.height)) << layer.name;
        std::set<const TmxFile::Tileset*> used;
        for (auto g : layer.gids) {
            if (g == 0) {
                continue;
            }
            // TMX keeps the flip flags in the top three bits of a gid. They are tested before
            // tilesetOf(), because a flipped tile's number would be far above the range of its
            // tileset.
            ASSERT_EQ(g & 0xE0000000U, 0U) << layer.name << " has a flipped cell";
            const auto* ts = map.tilesetOf(g);
            ASSERT_NE(ts, nullptr) << layer.name << " has gid " << g << " of no tileset";
            used.insert(ts);
        }
        // The set holds tileset addresses, so many cells of one tileset count once. A layer with
        // no tiles gives 0 and passes.
        EXPECT_LE(used.size(), 1U) << layer.name << " mixes tilesets";
    }
}

// Sorts the layers by the same three properties that the layer callback in loadStage() acts on:
// divide, flatten and draw. A layer with divide needs neither of the others, hence the early
// continue.
TEST_P(MapConventions, LayerPropertiesStreamOneLayerAndFlattenOrHideTheRest)
{
    const TmxFile map(GetParam().mapPath());
    int divided = 0;
    for (const auto& layer : map.layers) {
        if (layer.properties.count("divide")) {
            ++divided;
            EXPECT_GE(std::stoi(layer.properties.at("divide")), 14) << "three strips must cover the view";
            continue;
        }
        // The count() comes first because at() throws on a missing key. The value must be exactly
        // "true"; "1" or "True" leaves the layer unflattened.
        const bool flat = layer.properties.count("flatten") && layer.properties.at("flatten") == "true";
        const bool hidden = layer.properties.count("draw") && layer.properties.at("draw") == "false";
        EXPECT_TRUE(flat || hidden) << layer.name << " is neither flattened nor hidden";
    }
    // Exactly one, because MapGround takes its solid ground from a single layer with this
    // property, and loadStage() sets the divided layer again for each one it meets.
    EXPECT_EQ(divided, 1);
}

TEST_P(MapConventions, TilePropertiesAreOnesTheGameReadsAndOnlyMainAndHiddenLayersMakeEdges)
{
    const TmxFile map(GetParam().mapPath());
    const std::set<std::string> known = {"up", "down", "left", "right", "oneside", "caer"};
    for (const auto& ts : map.tilesets) {
        for (const auto& [id, props] : ts.tiles) {
            EXPECT_FALSE(props.empty())
                << "tile " << id << ": an empty tile entry still sends it to the tile callback";
            for (const auto& [k, v] : props) {
                EXPECT_TRUE(known.count(k)) << "tile " << id << " has property " << k;
            }
            // A one-way platform needs "up" as well: MapGround marks a cell as one-way only when
            // its tile has both. The ASSERT on "caer" protects the at() that follows it.
            if (props.count("oneside")) {
                EXPECT_TRUE(props.count("up")) << "tile " << id;
                ASSERT_TRUE(props.count("caer")) << "tile " << id;
                EXPECT_TRUE(props.at("caer") == "true" || props.at("caer") == "false") << "tile " << id;
            }
        }
    }
    for (const auto& layer : map.layers) {
        const bool main = layer.properties.count("divide") != 0;
        const bool hidden = layer.properties.count("draw") && layer.properties.at("draw") == "false";
        // Tiles with properties are allowed on these layers, so they are skipped. In the remaining
        // layers the check also runs over empty cells, which relies on tileProperties() giving
        // null for gid 0.
        if (main || hidden) {
            continue;
        }
        for (auto g : layer.gids) {
            EXPECT_EQ(map.tileProperties(g), nullptr)
                << layer.name << ": decoration with an edge (gid " << g << ")";
        }
    }
}

TEST_P(MapConventions, ObjectsAreKnownKindsWithTheirPropertiesAsNumbers)
{
    const TmxFile map(GetParam().mapPath());
    // The properties each kind must carry. A kind that is not listed, such as "diablos" or
    // "monstruo_final_1", has no required ones here but still goes through the name and position
    // checks below.
    const std::map<std::string, std::vector<std::string>> needs = {
        {"esqueleto", {"min", "max"}},
        {"babosa", {"min", "max"}},
        {"rata", {"min", "max"}},
        {"aracnido", {"min", "max"}},
        {"gusano", {"min", "max"}},
        {"fantasma", {"min", "max", "minY", "maxY"}},
        {"gargola", {"min", "max", "minY", "maxY"}},
        {"bruja", {"min", "max", "minY", "maxY"}},
        {"mago", {"pos1X", "pos1Y", "pos2X", "pos2Y", "pos3X", "pos3Y"}},
        {"lobo", {"min", "max"}},
        {"franki", {"min", "max"}},
        {"momia", {"min", "max"}},
        {"vampiro", {"min", "max", "minY", "maxY"}},
        {"duende", {"min", "max"}},
        {"monstruo_final_2", {"min", "max"}},
        {"monstruo_final_3", {"min", "max"}}};
    std::set<std::string> names;
    for (const auto& o : map.objects) {
        const auto kind = objectKind(o.name);
        ASSERT_FALSE(kind.empty()) << o.name << " makes nothing";
        // insert() reports false in its second member when the name is already there, so object
        // names must be unique within a map, not only their kinds.
        EXPECT_TRUE(names.insert(o.name).second) << o.name << " twice";
        if (auto it = needs.find(kind); it != needs.end()) {
            for (const auto& key : it->second) {
                ASSERT_TRUE(o.has(key)) << o.name << " lacks " << key;
                const auto& text = o.properties.at(key);
                // Turning the number back into text catches what a lenient parse would let
                // through: "07", "+7" and "7.0" all differ from the "7" that to_string writes.
                EXPECT_EQ(std::to_string(o.integer(key)), text)
                    << o.name << "." << key << " is not a whole number";
            }
        }
        // Kinds whose min must lie strictly below max. "mago" has spots instead of a range, and
        // the range of the bosses is measured in the boss test, which asks for at least 400 px.
        if (kind == "esqueleto" || kind == "babosa" || kind == "rata" || kind == "lobo" || kind == "franki" ||
            kind == "momia" || kind == "duende" || kind == "vampiro" || kind == "fantasma" ||
            kind == "gargola" || kind == "bruja" || kind == "aracnido" || kind == "gusano") {
            EXPECT_LT(o.integer("min"), o.integer("max")) << o.name;
        }
        if (o.has("minY")) {
            EXPECT_LT(o.integer("minY"), o.integer("maxY")) << o.name;
        }
        if (kind == "gargola") {
            EXPECT_TRUE(o.has("lado")) << o.name;
        }
        EXPECT_GE(o.x, 0) << o.name;
        EXPECT_LE(o.x, map.width * 32) << o.name;
    }
}

// Compares the full name, not the kind, so only an object called exactly "prota" counts. The final
// count catches both a missing and a second hero.
TEST_P(MapConventions, TheHeroStartsOnceInsideTheStartZone)
{
    const TmxFile map(GetParam().mapPath());
    int heroes = 0;
    for (const auto& o : map.objects) {
        if (o.name != "prota") {
            continue;
        }
        ++heroes;
        EXPECT_GE(o.x, 30);
        EXPECT_LE(o.x, GetParam().number == 1 ? 280 : 780)
            << "the hero must start on screen (stage 1: room for his bubble)";
    }
    EXPECT_EQ(heroes, 1);
}

TEST_P(MapConventions, TheBossWaitsInTheFinalViewWithAnArenaInside)
{
    const TmxFile map(GetParam().mapPath());
    const int view = GetParam().maxScrollX;
    int bosses = 0;
    for (const auto& o : map.objects) {
        const auto kind = objectKind(o.name);
        // rfind with position 0 can match only at the start of the text, so this is a prefix test.
        if (kind.rfind("monstruo_final_", 0) != 0) {
            continue;
        }
        ++bosses;
        EXPECT_EQ(kind, GetParam().boss);
        EXPECT_GE(o.x, view);
        EXPECT_LE(o.x, view + 800);
        if (kind == "monstruo_final_1") {
            // All four hover points on screen: (x, y), (x - 630, y).
            EXPECT_GE(o.x - 630, view + 30);
            EXPECT_LE(o.x, view + 780);
        } else {
            // The other bosses walk between min and max, which are tile numbers; farEdge() turns
            // them into pixels so they can be compared with the view.
            const int minX = farEdge(o.integer("min"));
            const int maxX = farEdge(o.integer("max"));
            EXPECT_GE(minX, view + 30) << "arena starts off screen";
            EXPECT_LE(maxX, view + 780) << "arena ends off screen";
            EXPECT_GE(maxX - minX, 400) << "arena too narrow for summoned minions";
            EXPECT_GE(o.x, minX);
            EXPECT_LE(o.x, maxX);
        }
    }
    EXPECT_EQ(bosses, 1);
}

// Works out the leftmost x at which each hostile object can turn up and compares it with the
// limit. Bosses are checked like any other monster, since only the kinds in the harmless set are
// skipped.
TEST_P(MapConventions, NothingHostileWakesBeforeThePlayerCanAct)
{
    const TmxFile map(GetParam().mapPath());
    const std::set<std::string> harmless = {"prota", "taza", "cuadro", "corazon", "bote_nubrika"};
    // Stage 1: monsters under screen x 900 would act during the intro; later
    // stages start at once, and anything under 900 wakes in the first frame.
    const double freeUntil = GetParam().freeIntro ? 1000 : 900;
    for (const auto& o : map.objects) {
        const auto kind = objectKind(o.name);
        if (harmless.count(kind)) {
            continue;
        }
        double x = o.x;
        // A walker placed far right can still patrol to the left, so the nearer of its own x and
        // its min counts. For "aracnido" and "gusano" min and max run up and down, so they say
        // nothing about x.
        if (o.has("min") && kind != "aracnido" && kind != "gusano") {
            x = std::min(x, static_cast<double>(farEdge(o.integer("min"))));
        }
        if (kind == "mago") {
            // The first spot replaces the object's own x. With pos1X = 30 it is 980, which is
            // enough for the limit of 900 but not for 1000.
            x = o.integer("pos1X") * 32 + 20;
        }
        EXPECT_GE(x, freeUntil) << o.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, MapConventions, ::testing::ValuesIn(allStages()),
                         [](const ::testing::TestParamInfo<StageFacts>& stage) {
                             // Names the cases by stage number instead of list index. Test names
                             // must be unique, so no two stages may share a number.
                             return "Stage" + std::to_string(stage.param.number);
                         });

// A plain TEST, since it needs all maps at once: a kind may be absent from one stage as long as
// another has it.
TEST(MapSet, EveryObjectKindAndEachStagesMonstersAppear)
{
    std::map<int, std::set<std::string>> kinds;
    std::set<std::string> all;
    for (const auto& stage : allStages()) {
        const TmxFile map(stage.mapPath());
        for (const auto& o : map.objects) {
            kinds[stage.number].insert(objectKind(o.name));
            all.insert(objectKind(o.name));
        }
    }
    for (const std::string k : {"prota",
                                "esqueleto",
                                "babosa",
                                "rata",
                                "aracnido",
                                "gusano",
                                "fantasma",
                                "gargola",
                                "bruja",
                                "mago",
                                "lobo",
                                "franki",
                                "momia",
                                "vampiro",
                                "diablos",
                                "duende",
                                "taza",
                                "cuadro",
                                "bote_nubrika",
                                "monstruo_final_1",
                                "monstruo_final_2",
                                "monstruo_final_3",
                                "corazon"}) {
        EXPECT_TRUE(all.count(k)) << "no map has a " << k;
    }
    // Each boss's minions also walk its own stage, so the player meets them first.
    const std::map<int, std::vector<std::string>> minions = {
        {1, {"rata", "babosa"}}, {2, {"lobo", "diablos", "bruja"}}, {3, {"momia", "franki", "vampiro"}}};
    for (const auto& [stage, list] : minions) {
        for (const auto& k : list) {
            // operator[] makes an empty set for a stage that has no map, so that shows up as
            // failed checks, not as an exception.
            EXPECT_TRUE(kinds[stage].count(k)) << "stage " << stage << " has no " << k;
        }
        EXPECT_TRUE(kinds[stage].count("corazon")) << "stage " << stage << " has no heart";
    }
}

} // namespace
