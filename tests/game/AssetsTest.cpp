/*
 * Checks how the asset cache picks a scale set from the resolution, shares textures and atlases by
 * key, and reports what it cannot find. The cache is reached through static calls, so the tests
 * set Global::resolution before setContentScaleFactor(), and call disposeAll() where atlases must
 * be built anew.
 */
#include "game/Assets.hpp"

#include "game/Global.hpp"
#include "game/support/GameFixture.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

namespace game {
namespace {

class AssetsTest : public test::GameFixture {};

TEST_F(AssetsTest, TheLongSideChoosesTheScaleSet)
{
    // 480 and 481 sit on either side of the switch, so an off-by-one comparison fails here.
    const std::pair<double, double> cases[] = {{480, 0.5}, {481, 1.0}, {320, 0.5}, {1024, 1.0}};
    for (const auto& [longSide, scale] : cases) {
        Global::resolution = {longSide, 320};
        // The argument does not decide the scale: with 1.0 passed, a long side of 480 still gives
        // 0.5.
        Assets::setContentScaleFactor(1.0);
        EXPECT_EQ(Assets::contentScaleFactor(), scale) << longSide;
    }
}

TEST_F(AssetsTest, AHalfSizeTextureKeepsTheLogicalSize)
{
    const auto full = Assets::getAtlas("Botones", "BotonesXML")->getTexture("control1");
    Global::resolution = {480, 320};
    Assets::setContentScaleFactor(7.0);
    EXPECT_EQ(Assets::textureCount(), 0u);
    // The atlas cache is left to the scene switch.
    Assets::disposeAll();
    const auto halfTexture = Assets::getTexture("Botones");
    EXPECT_EQ(halfTexture->scale(), 0.5);
    const auto half = Assets::getAtlas("Botones", "BotonesXML")->getTexture("control1");
    EXPECT_NEAR(half->width(), full->width(), 1.0);
    EXPECT_NEAR(half->height(), full->height(), 1.0);
}

TEST_F(AssetsTest, TheAtlasIsCachedByItsTextureKeyWhateverTheXml)
{
    const auto boss2 = Assets::getAtlas("Monstruo_Final_2_Sheet_BMP", "Monstruo_Final_2_Sheet_XML");
    // Names another XML but hits the atlas cached under the same texture key, so the regions are
    // those of the first XML: "rayo" is found, "bola_monstruo_final" is not.
    const auto again = Assets::getAtlas("Monstruo_Final_2_Sheet_BMP", "Monstruo_Final_1_Sheet_XML");
    EXPECT_EQ(again, boss2);
    EXPECT_FALSE(again->getTextures("rayo").empty());
    EXPECT_TRUE(again->getTextures("bola_monstruo_final").empty());
}

TEST_F(AssetsTest, AnAtlasReusesACachedTextureAndDisposeAllStartsAfresh)
{
    const auto texture = Assets::getTexture("Miscelanea_Sheet_BMP");
    const auto atlas = Assets::getAtlas("Miscelanea_Sheet_BMP", "Miscelanea_Sheet_XML");
    EXPECT_EQ(atlas->texture(), texture);
    EXPECT_EQ(Assets::textureCount(), 1u);
    EXPECT_EQ(Assets::atlasCount(), 1u);

    Assets::disposeAll();
    EXPECT_EQ(Assets::textureCount(), 0u);
    EXPECT_EQ(Assets::atlasCount(), 0u);
    EXPECT_TRUE(dynamic_cast<platform::ConcreteTexture&>(texture->root()).disposed());

    const auto rebuilt = Assets::getAtlas("Miscelanea_Sheet_BMP", "Miscelanea_Sheet_XML");
    // The old atlas and texture are still held by this test, so a new object cannot reuse their
    // address and make these checks fail by chance.
    EXPECT_NE(rebuilt, atlas);
    EXPECT_NE(rebuilt->texture(), texture);
    EXPECT_NE(rebuilt->getTexture("logo_nubrika"), nullptr);
}

TEST_F(AssetsTest, MissingKeysAndFilesAreNamed)
{
    try {
        Assets::getTexture("NoSuchKey");
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchKey"), std::string::npos);
    }
    // The half-size set has no fonts.
    Global::resolution = {400, 300};
    Assets::setContentScaleFactor(1.0);
    EXPECT_THROW(Assets::getTexture("FUENTE_2"), std::out_of_range);
    // Full-size resources are read whatever the scale.
    EXPECT_NE(Assets::fullSizeText("Mapa_1").find("<map"), std::string::npos);

    // "Botones" loaded from the usual folder, so this failure comes from the folder: a missing
    // file is a runtime_error, a missing key an out_of_range.
    Assets::setAssetFolder("/nonexistent/assets");
    try {
        Assets::getAtlas("Botones", "BotonesXML");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Botones"), std::string::npos);
    }
    // A failed load must leave no entry behind in the texture cache.
    EXPECT_EQ(Assets::textureCount(), 0u);
}

} // namespace
} // namespace game
