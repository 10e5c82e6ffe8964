/*
 * Checks how a texture atlas reads named regions and frames from XML and cuts textures out of its
 * base texture. A fixture parses one small atlas and builds a fresh BFTextureAtlas over a plain
 * coloured texture for most checks. The iPad switch is static state shared by all atlases, so it
 * is reset after each test. The last test builds its atlas on a region of a larger texture to see
 * what disposal leaves alone.
 */
#include "kit/BFTiles/BFTextureAtlas.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/SubTexture.hpp"
#include "platform/display/Texture.hpp"

#include <memory>
#include <pugixml.hpp>
#include <string>

#include <gtest/gtest.h>

using kit::BFTextureAtlas;
using platform::Rectangle;

namespace {

// The entries are out of sorted order, "a" occurs twice, "flat" has a zero frame width and one
// element is not a SubTexture. That leaves five distinct names.
constexpr const char* ATLAS = R"(<Atlas><TextureAtlas imagePath="not_necessary">
  <SubTexture name="10" x="64" y="0" width="32" height="32"/>
  <SubTexture name="2" x="0" y="32" width="32" height="32" frameX="-2" frameY="-3" frameWidth="36" frameHeight="38"/>
  <SubTexture name="flat" x="32" y="32" width="32" height="32" frameX="1" frameY="1" frameWidth="0" frameHeight="40"/>
  <SubTexture name="B" x="0" y="0" width="8" height="8"/>
  <SubTexture name="a" x="0" y="0" width="16" height="16"/>
  <SubTexture name="a" x="8" y="8" width="4" height="4"/>
  <Other name="ignored" x="0" y="0" width="1" height="1"/>
</TextureAtlas></Atlas>)";

class BFTextureAtlasTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running on an empty document.
    void SetUp() override { ASSERT_TRUE(doc.load_string(ATLAS)); }
    void TearDown() override { BFTextureAtlas::setIpad(false); }

    BFTextureAtlas make(double scale = 1.0)
    {
        return BFTextureAtlas(platform::Texture::fromColor(128, 64, 0xffffffff, scale),
                              doc.child("Atlas").child("TextureAtlas"));
    }

    pugi::xml_document doc;
};

// The cast is unchecked: the texture must be non-null and really a SubTexture.
Rectangle regionOf(const std::shared_ptr<platform::Texture>& t)
{
    return std::static_pointer_cast<platform::SubTexture>(t)->region();
}

} // namespace

TEST_F(BFTextureAtlasTest, ReadsRegionsAndKeepsOnlyWholeFrames)
{
    BFTextureAtlas atlas = make();
    EXPECT_EQ(atlas.getRegion("10"), (Rectangle{64, 0, 32, 32}));
    EXPECT_EQ(atlas.getFrame("10"), std::nullopt);
    EXPECT_EQ(atlas.getFrame("2"), (Rectangle{-2, -3, 36, 38}));
    EXPECT_EQ(atlas.getFrame("flat"), std::nullopt) << "frameWidth 0 makes no frame";
    EXPECT_EQ(atlas.getRegion("a"), (Rectangle{8, 8, 4, 4})) << "a later region of the same name wins";
    EXPECT_EQ(atlas.getRegion("ignored"), std::nullopt);
    // The width is that of the frame, 36, not the 32 of the region.
    EXPECT_EQ(atlas.getTexture("2")->width(), 36);

    // getTextures sorts without regard to case, character by character.
    const auto all = atlas.getTextures();
    // By character "10" comes before "2", as '1' is less than '2'. Ignoring case puts "a" before
    // "B", where plain character codes would put "B" first. "flat" comes last.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(regionOf(all[0]), (Rectangle{64, 0, 32, 32})); // "10"
    EXPECT_EQ(regionOf(all[1]), (Rectangle{0, 32, 32, 32})); // "2"
    EXPECT_EQ(regionOf(all[2]), (Rectangle{8, 8, 4, 4}));    // "a"
    EXPECT_EQ(regionOf(all[3]), (Rectangle{0, 0, 8, 8}));    // "B"
    EXPECT_EQ(atlas.getTextures("1").size(), 1u);

    // Values are texture pixels: a half-size texture halves nothing in points.
    BFTextureAtlas half = make(0.5);
    // Each value is divided by the scale: 64 / 0.5 = 128 and 32 / 0.5 = 64.
    EXPECT_EQ(half.getRegion("10"), (Rectangle{128, 0, 64, 64}));

    atlas.addRegion("new", {1, 2, 3, 4}, Rectangle{0, 0, 5, 6});
    EXPECT_EQ(atlas.getFrame("new"), (Rectangle{0, 0, 5, 6}));
    atlas.removeRegion("new");
    EXPECT_EQ(atlas.getTexture("new"), nullptr);
}

TEST_F(BFTextureAtlasTest, OnIpadRegionsAreInsetByOnePointAndShared)
{
    for (const bool ipad : {false, true}) {
        BFTextureAtlas::setIpad(ipad);
        BFTextureAtlas atlas = make();
        const auto first = atlas.getTexture("10");
        const auto again = atlas.getTexture("10");
        // Fatal, because regionOf would otherwise dereference null.
        ASSERT_NE(first, nullptr);
        if (ipad) {
            // One point comes off every side: x 64 + 1 = 65, y 0 + 1 = 1, and both sizes 32 - 2 =
            // 30.
            EXPECT_EQ(regionOf(first), (Rectangle{65, 1, 30, 30}));
            EXPECT_EQ(first, again) << "the same texture for the same name";
            EXPECT_EQ(atlas.getTexture("2")->frame(), (Rectangle{-2, -3, 36, 38})) << "the frame stays";
        } else {
            EXPECT_EQ(regionOf(first), (Rectangle{64, 0, 32, 32}));
            EXPECT_NE(first, again) << "a new texture at every call";
        }
        // An unknown name gives null in both modes, so the inset must not be tried on a region
        // that was not found.
        EXPECT_EQ(atlas.getTexture("75"), nullptr) << "ipad " << ipad;
        EXPECT_EQ(atlas.getTexture(""), nullptr) << "ipad " << ipad;
    }
}

TEST_F(BFTextureAtlasTest, DisposeLetsGoOfTheBaseButNotOfTheAtlasItIsCutFrom)
{
    const auto stage = platform::Texture::fromColor(256, 256, 0xffffffff);
    // The same 128 x 64 size as the texture from make(), so the XML's regions fit, but offset by
    // (64, 64) within the stage.
    const auto region = platform::Texture::fromTexture(stage, {64, 64, 128, 64});
    BFTextureAtlas atlas(region, doc.child("Atlas").child("TextureAtlas"));
    // Taken before dispose, to show that a texture already handed out keeps its place in the root.
    const auto handedOut = atlas.getTexture("10");
    atlas.dispose();
    EXPECT_EQ(atlas.getTexture("10"), nullptr);
    EXPECT_EQ(atlas.texture(), nullptr);
    EXPECT_FALSE(stage->root().disposed()) << "the stage atlas still draws the backdrop";
    // Offsets add up through the nested regions: x 64 + 64 = 128, y 64 + 0 = 64.
    EXPECT_EQ(handedOut->rootRegion(), (Rectangle{128, 64, 32, 32}));
    EXPECT_THROW(BFTextureAtlas(nullptr), std::invalid_argument);
}
