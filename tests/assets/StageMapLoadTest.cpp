// Each built stage map loads through the kit's loader with its stage atlas and gives the play
// scene what it builds the stage from.
#include "assets/StageMapSupport.hpp"
#include "kit/BFTiles/BFTextureAtlas.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"
#include "support/HeadlessHarness.hpp"

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

// Loads each stage from allStages() through the kit's loader and checks its layers, its objects
// and its half-size atlas, one stage per test case. The loader keeps its state in static members,
// so TearDown disposes it after each case. Without that, the atlas count of one expected below
// could include an atlas left by the previous stage.
class StageMapLoad : public ::testing::TestWithParam<StageFacts> {
protected:
    void TearDown() override { kit::TMXTileMapLoader::dispose(); }
};

// The tile's cell in its tileset picture, in points from the picture's corner.
platform::Rectangle cellInPicture(const kit::BFTile& tile, const platform::Rectangle& picture)
{
    // Taking the picture's corner away makes the result independent of where an atlas packed the
    // picture: a cell at x 164 in a picture at x 100 gives 64. Width and height stay as they are.
    platform::Rectangle r = tile.image()->texture()->rootRegion();
    r.x -= picture.x;
    r.y -= picture.y;
    return r;
}

} // namespace

TEST_P(StageMapLoad, LoadsWithItsStageAtlasIntoStreamedAndFlattenedLayers)
{
    const LoadedStage stage = loadStage(GetParam());
    const kit::TileMap& map = *stage.map;
    EXPECT_GE(map.mapWidth(), GetParam().minColumns);
    EXPECT_EQ(map.tileWidth(), 32);
    EXPECT_EQ(kit::TMXTileMapLoader::numTilesetAtlases(), 1);
    ASSERT_EQ(stage.layers.size(), static_cast<std::size_t>(map.numLayers()));

    // One divided layer in strips of 25 columns, three on display.
    ASSERT_GE(map.dividedLayer(), 0);
    // Adding 24 rounds the division up, so a partly filled last strip still counts: 100 columns
    // give 4 strips, 101 give 5.
    EXPECT_EQ(map.strips().size(), static_cast<std::size_t>((map.mapWidth() + 24) / 25));
    EXPECT_EQ(map.layers()[map.dividedLayer()]->numChildren(), 3);
    int drawn = 0;
    for (int i = 0; i < map.numLayers(); ++i) {
        const auto& layer = map.layers()[i];
        // The divided layer is exempt from the flattening check, and a hidden layer may stay
        // unflattened.
        if (i != map.dividedLayer()) {
            EXPECT_TRUE(layer->isFlattened() || !layer->visible()) << "layer " << i;
        }
        drawn += layer->visible() ? 1 : 0;
    }
    EXPECT_GE(drawn, 3);

    // Every property tile carries edges or a one-way top, and every tile has its picture.
    EXPECT_GT(stage.propertyTiles.size(), 100u);
    for (const auto& t : stage.propertyTiles) {
        ASSERT_NE(t.tile->image(), nullptr) << "gid " << t.tile->id();
    }
    for (int layer = 0; layer < map.numLayers(); ++layer) {
        for (int row = 0; row < map.mapHeight(); ++row) {
            for (int col = 0; col < map.mapWidth(); ++col) {
                // An empty cell gives null and is skipped; only cells that hold a tile are
                // checked.
                if (const auto tile = map.getTile(row, col, layer)) {
                    ASSERT_NE(tile->image(), nullptr) << row << "," << col << "," << layer;
                    ASSERT_EQ(tile->x(), col * 32);
                }
            }
        }
    }
}

TEST_P(StageMapLoad, ObjectsAreKnownKindsWithOneHeroAndTheBossInTheFinalView)
{
    const LoadedStage stage = loadStage(GetParam());
    std::map<std::string, int> kinds;
    for (const auto& object : stage.objects) {
        const std::string kind = objectKind(object.get("name"));
        // This check doesn't stop the test, so one run reports each unknown name; such objects are
        // counted under the empty kind.
        EXPECT_FALSE(kind.empty()) << "\"" << object.get("name") << "\" matches no kind";
        ++kinds[kind];
    }
    // Indexing a missing kind yields 0, so a stage without a hero fails here as 0 against 1.
    EXPECT_EQ(kinds["prota"], 1);
    EXPECT_EQ(kinds[GetParam().boss], 1);
    for (const auto& object : stage.objects) {
        if (objectKind(object.get("name")) == GetParam().boss) {
            const double x = std::stod(object.get("x"));
            // The final view runs from the last scroll position across one 800-wide screen: with
            // maxScrollX 4000 the boss must stand between 4000 and 4800, ends included.
            EXPECT_GE(x, GetParam().maxScrollX);
            EXPECT_LE(x, GetParam().maxScrollX + 800);
        }
    }
}

TEST_P(StageMapLoad, TheHalfSizeAtlasCutsTheSameCells)
{
    const LoadedStage full = loadStage(GetParam());
    // Clears the loader before the second load. The tiles in full are still read below, so they
    // must outlive this call.
    kit::TMXTileMapLoader::dispose();
    const LoadedStage half = loadStage(GetParam(), 180, true);
    const auto fullAtlas = builtAtlases(false)(GetParam().atlas + "_BMP", GetParam().atlas + "_XML");
    const auto halfAtlas = builtAtlases(true)(GetParam().atlas + "_BMP", GetParam().atlas + "_XML");
    const std::string picture = "castillo" + std::to_string(GetParam().number);
    const auto fullPicture = fullAtlas->getRegion(picture);
    const auto halfPicture = halfAtlas->getRegion(picture);
    ASSERT_TRUE(fullPicture && halfPicture);
    // Equal sizes let one index pair the same tile in both lists and keep it in range for the
    // second.
    ASSERT_EQ(full.propertyTiles.size(), half.propertyTiles.size());
    for (std::size_t i = 0; i < full.propertyTiles.size(); i += 7) {
        const auto& a = *full.propertyTiles[i].tile;
        const auto& b = *half.propertyTiles[i].tile;
        EXPECT_EQ(cellInPicture(a, *fullPicture), cellInPicture(b, *halfPicture)) << "gid " << a.id();
        // At scale 0.5 a cell 16 pixels wide still measures 32 points, so tiles keep their size on
        // the map.
        EXPECT_EQ(b.image()->texture()->scale(), 0.5);
        EXPECT_EQ(b.width(), 32);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageMapLoad, ::testing::ValuesIn(allStages()));

// The hero's idle clip, centred on its container, standing on the floor under its start on
// stage 1: drawn over the map, its pixels lie above the floor line, the tiles' below it.
TEST(StageMapRender, TheHeroStandsOnTheStageOneFloor)
{
    platform::test::HeadlessHarness h;
    constexpr std::uint32_t BACKGROUND = 0xff00ff;
    h.stage().setColor(BACKGROUND);
    LoadedStage stage = loadStage(allStages()[0]);
    kit::TileMap& map = *stage.map;
    // Only the divided layer stays visible, so the pixel counts below see no other layer's
    // artwork.
    for (int i = 0; i < map.numLayers(); ++i) {
        map.layers()[i]->setVisible(i == map.dividedLayer());
    }

    // The floor: the top of the first tile with an "up" edge under the hero's start.
    const auto hero = std::find_if(stage.objects.begin(), stage.objects.end(),
                                   [](const kit::PropertyRecord& o) { return o.get("name") == "prota"; });
    ASSERT_NE(hero, stage.objects.end());
    const double heroX = std::stod(hero->get("x"));
    const double heroY = std::stod(hero->get("y"));
    // Starts above any real floor; if no tile matches, the value stays and the assertion after the
    // loop fails.
    int floor = 1 << 30;
    for (const auto& t : stage.propertyTiles) {
        // Tiles above the start are left out, and the minimum keeps the nearest one below. A hero
        // at x 100 looks in column 3; matching rows 12 and 15 give a floor of 384.
        if (t.col == static_cast<int>(heroX) / 32 && t.properties.has("up") && t.row * 32 >= heroY) {
            floor = std::min(floor, t.row * 32);
        }
    }
    ASSERT_LT(floor, map.mapHeight() * 32);
    map.setCameraY(floor - 400); // the floor line at screen y 400
    h.stage().addChild(stage.map);
    h.step();
    // The baseline frame must be taken before the hero is added, since the hero's pixels are found
    // as the difference between the two frames.
    const auto withoutHero = h.pixels();

    const auto sheet = builtAtlases()("Personaje_Sheet_BMP", "Personaje_Sheet_XML");
    auto clip = std::make_shared<platform::MovieClip>(sheet->getTextures("normal"), 24);
    // With the pivot at its middle, the clip's centre lies on the container's position.
    clip->setPivotX(clip->width() / 2);
    clip->setPivotY(clip->height() / 2);
    auto container = std::make_shared<kit::BFSprite>();
    container->addChild(clip);
    // The hero's feet are 35 pixels below its clip's centre.
    container->setX(heroX - map.cameraX());
    container->setY(floor - 35 - map.cameraY());
    h.stage().addChild(container);
    h.step();
    const auto withHero = h.pixels();
    h.savePng(screenshotPath("hero_on_stage1.png"));

    int heroPixels = 0;
    int lowest = 0;
    int belowFloor = 0;
    int tilePixels = 0;
    const int w = h.width();
    for (int y = 0; y < h.height(); ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (withHero[i] != withoutHero[i]) {
                ++heroPixels;
                lowest = std::max(lowest, y);
                belowFloor += y >= 400 ? 1 : 0;
            }
            if (y >= 402 && y < 432) {
                // The mask drops the top byte, leaving the colour alone to compare with the
                // background.
                tilePixels += (withoutHero[i] & 0xffffff) != BACKGROUND ? 1 : 0;
            }
        }
    }
    EXPECT_GT(heroPixels, 1500) << "the hero shows";
    EXPECT_EQ(belowFloor, 0) << "no hero pixel below the floor line";
    // Together with the check above, this puts the lowest hero pixel between rows 394 and 399.
    EXPECT_GE(lowest, 394) << "the feet reach the floor";
    // The band is 800 by 30, or 24000 pixels, and more than 21600 of them must be covered.
    EXPECT_GT(tilePixels, 800 * 30 * 9 / 10) << "the floor tiles fill the band under the line";
    for (int y = 300; y < 400; ++y) {
        // Two sample columns must show bare background in the 100 rows above the line, which
        // confirms that the floor's surface really is at 400 there.
        for (int x : {20, 400}) {
            EXPECT_EQ(withoutHero[static_cast<std::size_t>(y) * w + x] & 0xffffff, BACKGROUND)
                << x << "," << y;
        }
    }
}
