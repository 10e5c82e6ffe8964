/*
 * Checks that an atlas cuts named regions out of one shared texture, and that faulty input reaches
 * the caller as a readable message. One XML text serves most of the atlas checks, paired with
 * textures of different sizes and scales, so the same attributes come out as different points.
 * Faulty XML and pictures go through a helper that turns the exception into its text, which is
 * then searched for the file name and the fault.
 */
#include "platform/display/TextureAtlas.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "support/TempDir.hpp"

#include <functional>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

using platform::Rectangle;
using platform::Texture;
using platform::TextureAtlas;

namespace {

// walk10 has a frame larger than its region, Walk1 one whose width is 0, and the Other element
// must be skipped although it has a name and a rectangle. The tests spell out numbers derived from
// these attributes, so a change here means working them out again.
constexpr const char* ATLAS = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="sheet.png">
  <SubTexture name="walk2" x="0" y="0" width="20" height="40"/>
  <SubTexture name="walk10" x="20" y="0" width="20" height="40" frameX="-4" frameY="-2" frameWidth="30" frameHeight="50"/>
  <SubTexture name="Walk1" x="40" y="0" width="20" height="40" frameX="0" frameY="0" frameWidth="0" frameHeight="40"/>
  <SubTexture name="idle" x="60" y="10" width="8" height="8"/>
  <Other name="ignored" x="0" y="0" width="1" height="1"/>
</TextureAtlas>)";

// Returns the text of the exception fn throws. When nothing is thrown the fixed text comes back;
// it holds none of the fragments searched for, so the check fails and prints it. An exception not
// derived from std::exception passes through.
std::string messageOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no exception)";
}

} // namespace

TEST(TextureAtlas, ReadsRegionsFramesAndScale)
{
    // A half-size picture: 128 × 64 pixels of data make a texture of 256 × 128 points.
    const auto texture = Texture::fromColor(128, 64, 0xffffffff, 1.0);
    const auto half = std::make_shared<platform::ConcreteTexture>(
        SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_ABGR8888), 0.5);
    EXPECT_DOUBLE_EQ(half->width(), 256);

    TextureAtlas atlas(half, ATLAS, "sheet.xml");
    // Attributes are in pixels and are divided by the scale of 0.5: x = 20 becomes 40, and 20 × 40
    // becomes 40 × 80. The frame is converted likewise and keeps its negative offsets, -4 becoming
    // -8.
    EXPECT_EQ(atlas.getRegion("walk10"), (Rectangle{40, 0, 40, 80}));
    EXPECT_EQ(atlas.getFrame("walk10"), (Rectangle{-8, -4, 60, 100}));
    EXPECT_EQ(atlas.getFrame("walk2"), std::nullopt) << "no frame attributes";
    EXPECT_EQ(atlas.getFrame("Walk1"), std::nullopt) << "a frame width of 0 is no frame";
    EXPECT_EQ(atlas.getRegion("ignored"), std::nullopt);
    EXPECT_EQ(atlas.getTexture("missing"), nullptr);

    // A framed texture measures its frame, and an image of it too.
    const auto framed = atlas.getTexture("walk10");
    EXPECT_DOUBLE_EQ(framed->width(), 60);
    EXPECT_DOUBLE_EQ(framed->height(), 100);
    EXPECT_DOUBLE_EQ(framed->regionWidth(), 40);
    platform::Image image(framed);
    EXPECT_DOUBLE_EQ(image.width(), 60);
    EXPECT_DOUBLE_EQ(image.height(), 100);

    TextureAtlas full(texture, ATLAS, "sheet.xml");
    EXPECT_EQ(full.getRegion("idle"), (Rectangle{60, 10, 8, 8}));
    EXPECT_NE(full.getTexture("idle"), full.getTexture("idle")) << "a new sub-texture at every call";
}

TEST(TextureAtlas, SortsByNameIgnoringCaseCharacterByCharacter)
{
    TextureAtlas atlas(Texture::fromColor(64, 64, 0xffffffff), ATLAS);
    EXPECT_EQ(atlas.getNames("walk"), (std::vector<std::string>{"walk10", "walk2"}))
        << "the prefix is case-sensitive";
    // Case is ignored for the order, though not for the prefix. Walk1 comes first as the beginning
    // of walk10, and walk10 precedes walk2 because the characters 1 and 2 are compared, not the
    // numbers 10 and 2.
    EXPECT_EQ(atlas.getNames(), (std::vector<std::string>{"idle", "Walk1", "walk10", "walk2"}));
    const auto textures = atlas.getTextures("walk");
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_DOUBLE_EQ(textures[0]->width(), 30) << "walk10 first";
    EXPECT_DOUBLE_EQ(textures[1]->width(), 20);

    // The names have been read before, so a sorted list kept from then must not be returned after
    // an addition or a removal.
    atlas.addRegion("walk0", {0, 0, 5, 5});
    atlas.removeRegion("walk10");
    EXPECT_EQ(atlas.getNames("walk"), (std::vector<std::string>{"walk0", "walk2"}));
}

TEST(TextureAtlas, BadInputNamesTheFileAndTheFault)
{
    const auto texture = Texture::fromColor(64, 64, 0xffffffff);
    struct Case {
        const char* xml;
        const char* expected;
    };
    // The first two cases ask only for the file name, since the text is broken before any
    // attribute can be checked. SubTexture elements are counted from 1 in the messages.
    const Case cases[] = {
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\"", "bad.xml"},
        {"", "bad.xml"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"4\"/></TextureAtlas>",
         "bad.xml: SubTexture #1 \"a\" lacks the attribute \"height\""},
        {"<TextureAtlas><SubTexture x=\"0\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>",
         "lacks the attribute \"name\""},
        {"<TextureAtlas><SubTexture name=\"b\" x=\"zero\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>",
         "has a x that is not a number: \"zero\""},
    };
    for (const auto& c : cases) {
        const std::string message = messageOf([&] { TextureAtlas(texture, c.xml, "bad.xml"); });
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }

    platform::test::TempDir dir;
    const std::string png = dir.writePng("sheet.png", 8, 8, 0xff00ff00);
    const std::string xml = dir.write("sheet.xml", ATLAS);
    const auto loaded = TextureAtlas::fromFiles(png, xml);
    // The picture is 8 × 8 while idle starts at x = 60, so this relies on regions not being
    // checked against the picture's size.
    EXPECT_TRUE(loaded->getRegion("idle"));

    const std::string noXml = messageOf([&] { TextureAtlas::fromFiles(png, dir.file("none.xml")); });
    EXPECT_NE(noXml.find("none.xml\": file not found"), std::string::npos) << noXml;
    const std::string broken = dir.write("broken.xml", "<TextureAtlas><SubTexture");
    const std::string brokenMessage = messageOf([&] { TextureAtlas::fromFiles(png, broken); });
    EXPECT_NE(brokenMessage.find("broken.xml"), std::string::npos) << brokenMessage;
}

TEST(Texture, MissingOrCorruptPicturesFailWithTheFileName)
{
    platform::test::TempDir dir;
    const std::string missing = messageOf([&] { Texture::fromFile(dir.file("nothing.png")); });
    EXPECT_NE(missing.find("nothing.png\": file not found"), std::string::npos) << missing;

    // The PNG signature is 8 bytes and the text after it 8 more; the length of 17 takes in the
    // terminating zero as well. The file thus begins like a PNG but has no valid header chunk.
    const std::string corrupt = dir.write("corrupt.png", std::string("\x89PNG\r\n\x1a\n garbage", 17));
    const std::string message = messageOf([&] { Texture::fromFile(corrupt); });
    EXPECT_NE(message.find("corrupt.png\": not a readable image"), std::string::npos) << message;

    const std::string good = dir.writePng("good.png", 40, 20, 0xff0000ff);
    const auto half = Texture::fromFile(good, 0.5);
    EXPECT_DOUBLE_EQ(half->width(), 80);
    EXPECT_DOUBLE_EQ(half->height(), 40);
    // The root counts pixels, which the scale leaves alone: 40 pixels at 0.5 measure 80 points.
    EXPECT_EQ(half->root().pixelWidth(), 40);
}
