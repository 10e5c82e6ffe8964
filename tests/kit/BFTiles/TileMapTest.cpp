/*
 * Builds TileMap objects in memory, without a loader, and checks how tiles are registered by cell,
 * how the camera moves the map, and how a divided layer is shown strip by strip. A map is first
 * initialised, then filled with addTile, then optionally divided, after which repeated update
 * calls swap strips as the camera advances. Tests of the strips share a helper that fills one row
 * per layer and another that reads the displayed strips back from the layer's holder. Visibility
 * tests and tiles without an image close the file.
 */
#include "kit/BFTiles/TileMap.hpp"

#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using kit::BFSprite;
using kit::BFTile;
using kit::TileMap;

namespace {

// With 25 columns per strip this makes a strip 25 × 32 = 800 pixels wide, the distance between the
// camera positions at which strips change.
constexpr int TILE = 32;

// A map of one row per layer with a tile in every cell; the tiles of layer `hiddenLayer` are
// registered hidden, as the loader registers those of a layer that is to be divided.
std::shared_ptr<TileMap> filledMap(int columns, int layers = 1, int hiddenLayer = -1)
{
    auto map = std::make_shared<TileMap>();
    // init has to run before addTile, since it creates the layer containers, and it needs the map
    // to be owned by a shared_ptr.
    map->init(columns, 1, TILE, TILE, layers, 800, 600);
    for (int layer = 0; layer < layers; ++layer) {
        for (int col = 0; col < columns; ++col) {
            auto tile = BFTile::create(platform::Texture::fromColor(TILE, TILE, 0xff808080));
            tile->setX(col * TILE);
            tile->setCol(col);
            tile->setLayer(layer);
            // Layers count from 0, so the default hiddenLayer of -1 matches none and all tiles go
            // on display.
            map->addTile(tile, layer, 0, col, layer == hiddenLayer);
        }
    }
    return map;
}

// The indices of the strips on display, in the holder's order.
std::vector<int> shownStrips(const TileMap& map)
{
    std::vector<int> shown;
    // Needs a map that has been divided: dividedLayer() is -1 before that and would index outside
    // the list.
    const auto& holder = map.layers()[map.dividedLayer()];
    for (const auto& child : holder->children()) {
        for (int i = 0; i < static_cast<int>(map.strips().size()); ++i) {
            // Strips are recognised by identity, and children of the holder that are no strips are
            // left out.
            if (child == map.strips()[i]) {
                shown.push_back(i);
            }
        }
    }
    return shown;
}

} // namespace

TEST(TileMap, InitMakesOneContainerPerLayerAndTilesRegisterByCell)
{
    auto map = std::make_shared<TileMap>();
    map->init(5, 4, 32, 16, 3, 800, 600);
    EXPECT_EQ(map->mapWidth(), 5);
    EXPECT_EQ(map->mapHeight(), 4);
    EXPECT_EQ(map->tileWidth(), 32);
    EXPECT_EQ(map->tileHeight(), 16);
    EXPECT_EQ(map->numLayers(), 3);
    ASSERT_EQ(map->numChildren(), 1);
    EXPECT_EQ(map->getChildAt(0), map->layersContainer());
    ASSERT_EQ(map->layers().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The position in the container is the drawing order, so layer 0 lies at the bottom.
        EXPECT_EQ(map->layersContainer()->getChildAt(i), map->layers()[i]);
    }

    // Layer comes before row and column in addTile, after them in getTile.
    auto first = BFTile::create();
    auto second = BFTile::create();
    auto hidden = BFTile::create();
    map->addTile(first, 2, 3, 4);
    EXPECT_EQ(map->getTile(3, 4, 2), first);
    // The same numbers in addTile's order ask for layer 4 of a map with 3 layers, and that gives
    // null.
    EXPECT_EQ(map->getTile(2, 3, 4), nullptr);
    map->addTile(second, 2, 3, 4);
    EXPECT_EQ(map->getTile(3, 4, 2), second) << "a later tile of the same cell replaces the earlier";
    EXPECT_EQ(map->layers()[2]->numChildren(), 2) << "both stay on display";
    map->addTile(hidden, 0, 0, 0, true);
    EXPECT_EQ(map->getTile(0, 0, 0), hidden);
    EXPECT_EQ(hidden->parent(), nullptr);

    // Reading is lenient: an empty cell, a negative row and column 5 of 5 all give null. Writing
    // is strict, as the checks below show: layer 3 of 3 or row 4 of 4 throws.
    EXPECT_EQ(map->getTile(1, 1, 1), nullptr);
    EXPECT_EQ(map->getTile(-1, 0, 0), nullptr);
    EXPECT_EQ(map->getTile(0, 5, 0), nullptr);
    EXPECT_THROW(map->addTile(BFTile::create(), 3, 0, 0), std::out_of_range);
    EXPECT_THROW(map->addTile(BFTile::create(), 0, 4, 0), std::out_of_range);
    EXPECT_THROW(map->addTile(nullptr, 0, 0, 0), std::invalid_argument);

    EXPECT_THROW(std::make_shared<TileMap>()->init(0, 4, 32, 32, 1, 800, 600), std::invalid_argument);
    // A map on the stack has no shared owner, and init refuses it with std::logic_error even
    // though the sizes are valid.
    TileMap unowned;
    EXPECT_THROW(unowned.init(5, 4, 32, 32, 1, 800, 600), std::logic_error);
}

TEST(TileMap, TheCameraIsTruncatedTowardZero)
{
    struct Case {
        double written;
        int read;
    };
    for (const Case c :
         {Case{10.7, 10}, Case{-3.5, -3}, Case{180.0, 180}, Case{-0.9, 0}, Case{12050.99, 12050}}) {
        TileMap map;
        map.setCameraX(c.written);
        map.setCameraY(c.written);
        EXPECT_EQ(map.cameraX(), c.read) << c.written;
        EXPECT_EQ(map.cameraY(), c.read) << c.written;
        EXPECT_EQ(map.x(), -c.read) << c.written;
        EXPECT_EQ(map.y(), -c.read) << c.written;
    }
}

TEST(TileMap, ADividedLayerStreamsOneStripPerCheckAndNeverGoesBack)
{
    // 100 columns of 32 pixels, 25 per strip, 3 shown: strips 0 to 3.
    auto map = filledMap(100);
    map->setDividedLayer(0, 25, 3);
    ASSERT_EQ(map->strips().size(), 4u);
    for (const auto& strip : map->strips()) {
        EXPECT_TRUE(strip->isFlattened());
        EXPECT_EQ(strip->numChildren(), 25);
    }
    // Column 30 / 25 = strip 1, and dividing the layer has moved the tile from the layer's
    // container into it.
    EXPECT_EQ(map->getTile(0, 30, 0)->parent(), map->strips()[1]);
    EXPECT_EQ(shownStrips(*map), (std::vector<int>{0, 1, 2}));

    // The first update checks; then 30 updates pass without a check.
    map->setCameraX(799);
    // This update does check, but 799 is one pixel short of the first change point at 800, so the
    // strips stay. It also starts the pause of 30 updates.
    map->update();
    EXPECT_EQ(shownStrips(*map), (std::vector<int>{0, 1, 2}));
    map->setCameraX(800);
    for (int i = 0; i < 30; ++i) {
        map->update();
    }
    EXPECT_EQ(shownStrips(*map), (std::vector<int>{0, 1, 2})) << "no check in the 30 updates after one";
    // The 31st update after the check is the next one to look at the camera. 800 reaches the
    // change point, so strip 0 leaves and strip 3 comes in.
    map->update();
    EXPECT_EQ(shownStrips(*map), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(map->currentStrip(), 2);

    // The last strip is on display: nothing changes any more, whatever the camera does.
    for (double camera : {1600.0, 5000.0, 0.0}) {
        map->setCameraX(camera);
        // Checks come every 31 updates, so a run of 31 is sure to include one.
        for (int i = 0; i < 31; ++i) {
            map->update();
        }
        EXPECT_EQ(shownStrips(*map), (std::vector<int>{1, 2, 3})) << camera;
    }

    // Reset shows the first strips again and checks at the very next update.
    map->resetDivideLayer();
    EXPECT_EQ(map->currentStrip(), 1);
    std::vector<int> shown = shownStrips(*map);
    // Only the set of strips matters after a reset; their order in the holder is left open, hence
    // the sort.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    map->setCameraX(800);
    // A single update is enough, because the reset also ends the pause between checks.
    map->update();
    EXPECT_EQ(map->currentStrip(), 2);
}

TEST(TileMap, StripsFollowTheCameraOneAtATime)
{
    // 7 strips of 25 columns: the change points are 800, 1600, 2400, ...
    auto map = filledMap(175);
    map->setDividedLayer(0, 25, 3);
    map->setCameraX(5000); // far right at once: one strip per check
    // 5000 lies beyond the change points up to 4800, yet one check moves on by one strip, from 1
    // to 2.
    map->update();
    EXPECT_EQ(map->currentStrip(), 2);
    for (int i = 0; i < 31; ++i) {
        map->update();
    }
    EXPECT_EQ(map->currentStrip(), 3);
    // The current strip 3 is the middle of the three on display, with one neighbour on each side.
    EXPECT_EQ(shownStrips(*map), (std::vector<int>{2, 3, 4}));
}

TEST(TileMap, ALayerWidthThatIsNoMultipleEndsWithANarrowerStrip)
{
    auto map = filledMap(60, 2, 1);
    EXPECT_EQ(map->layers()[1]->numChildren(), 0) << "hidden tiles are not on display";
    // Kept before the division, because layers()[1] refers to a different container afterwards.
    const auto former = map->layers()[1];
    former->setVisible(false);
    map->setDividedLayer(1, 25, 3);
    // 60 columns make 25 + 25 + 10, so the last strip takes the remainder, and column 59 falls
    // into strip 59 / 25 = 2.
    ASSERT_EQ(map->strips().size(), 3u);
    EXPECT_EQ(map->strips()[2]->numChildren(), 10);
    EXPECT_EQ(map->strips()[0]->numChildren(), 25);
    EXPECT_EQ(map->getTile(0, 59, 1)->parent(), map->strips()[2]) << "hidden tiles show once divided";

    // The holder takes the layer's place; the former container leaves the map.
    EXPECT_EQ(map->layersContainer()->getChildAt(1), map->layers()[1]);
    EXPECT_NE(map->layers()[1], former);
    EXPECT_EQ(former->parent(), nullptr);
    EXPECT_FALSE(map->layers()[1]->visible()) << "a hidden layer stays hidden";
    EXPECT_EQ(map->layers()[0]->numChildren(), 60);

    // A map can have one divided layer. The arguments are valid in themselves, so the earlier
    // division is the reason for the refusal.
    EXPECT_THROW(map->setDividedLayer(0, 25, 3), std::logic_error);
    // The argument checks use an undivided map, so that the refusal of a second division does not
    // get in their way.
    auto other = filledMap(10);
    EXPECT_THROW(other->setDividedLayer(1, 25, 3), std::out_of_range);
    EXPECT_THROW(other->setDividedLayer(0, 0, 3), std::invalid_argument);
}

TEST(TileMap, WithoutADividedLayerStreamingDoesNothingAndDisposeEmptiesTheMap)
{
    auto parent = std::make_shared<BFSprite>();
    auto map = filledMap(30, 2);
    parent->addChild(map);
    // Neither call may fail while no layer is divided.
    map->update();
    map->resetDivideLayer();
    EXPECT_EQ(map->dividedLayer(), -1);
    const auto tile = map->getTile(0, 3, 1);

    // 30 columns in strips of 10 make 3 strips, of which 0 and 1 are shown. Column 25 lies in
    // strip 2, which has no parent.
    map->setDividedLayer(0, 10, 2);
    const auto unseen = map->getTile(0, 25, 0);
    ASSERT_NE(unseen, nullptr);
    const auto strip = unseen->parent();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->parent(), nullptr) << "its strip is off display";
    // The listener serves as a probe. The tile's strip is not below the map in the display tree,
    // so a dispose that walked only that tree would leave the listener in place.
    unseen->addEventListener("touch", [](platform::Event&) {});
    map->dispose();
    EXPECT_EQ(map->parent(), nullptr);
    EXPECT_EQ(map->numChildren(), 0);
    EXPECT_EQ(map->getTile(0, 3, 1), nullptr);
    EXPECT_EQ(tile->parent(), nullptr);
    EXPECT_FALSE(unseen->hasEventListener("touch")) << "strips off display are disposed too";
    // A second dispose must pass without an exception.
    map->dispose();
}

TEST(TileMap, OnScreenCountsTouchingEdges)
{
    // A 32 × 32 object at (100, 50) against a view of 800 × 600.
    auto sprite = std::make_shared<BFSprite>();
    sprite->addChild(std::make_shared<platform::Image>(platform::Texture::fromColor(32, 32, 0xffffffff)));
    sprite->setX(100);
    sprite->setY(50);
    struct Case {
        double viewX;
        double viewY;
        bool on;
    };
    // The object spans x 100 to 132 and y 50 to 82. A view at x 132 touches its right edge and one
    // at -700 ends at 100, on its left edge; both count as on screen, while half a pixel further
    // does not. Vertically the limits are 82 and 50 - 600 = -550.
    for (const Case c : {Case{0, 0, true}, Case{132, 0, true}, Case{132.5, 0, false}, Case{-700, 0, true},
                         Case{-700.5, 0, false}, Case{0, 82, true}, Case{0, 83, false}, Case{0, -550, true},
                         Case{0, -551, false}}) {
        EXPECT_EQ(sprite->onScreen(800, 600, c.viewX, c.viewY), c.on) << c.viewX << ", " << c.viewY;
    }
    auto tile = BFTile::create(platform::Texture::fromColor(32, 32, 0xffffffff));
    tile->setX(1000);
    EXPECT_FALSE(tile->onScreen(800, 600, 0, 0));
    // The view now spans 200 to 1000 and just touches the left edge of the tile at 1000.
    EXPECT_TRUE(tile->onScreen(800, 600, 200, 0));
}

TEST(TileMap, ATileWithoutImageShowsNothingAndIgnoresSmoothing)
{
    auto bare = BFTile::create();
    EXPECT_EQ(bare->numChildren(), 0);
    EXPECT_EQ(bare->smoothing(), "");
    // Without an image there is nothing to smooth, so the call is ignored and the value stays
    // empty. With an image an unknown name throws.
    bare->setSmoothing("none");
    EXPECT_EQ(bare->smoothing(), "");

    auto tile = BFTile::create(platform::Texture::fromColor(32, 32, 0xffffffff));
    ASSERT_EQ(tile->numChildren(), 1);
    EXPECT_EQ(tile->getChildAt(0), tile->image());
    EXPECT_EQ(tile->image()->parent(), tile);
    tile->setSmoothing("none");
    EXPECT_EQ(tile->smoothing(), "none");
    EXPECT_THROW(tile->setSmoothing("blurry"), std::invalid_argument);
}
