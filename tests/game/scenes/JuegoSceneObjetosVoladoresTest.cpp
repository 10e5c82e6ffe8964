/*
 * Feeds addObjetos a hand-written list of map objects and checks the dormant enemy each one
 * becomes. The enemies join the dormant list in the order of componentsInfo, so the tests find
 * them by index behind those already there. Limits arrive as tile numbers and are turned into map
 * pixels, while x and y are already pixels; fields that are absent or not numeric fall back to a
 * default.
 */
#include "game/Components/Bruja/BrujaComponent.hpp"
#include "game/Components/EscenaMonstruos.hpp"
#include "game/Components/Fantasma/FantasmaComponent.hpp"
#include "game/Components/Gargola/GargolaComponent.hpp"
#include "game/Components/Mago/MagoComponent.hpp"
#include "game/Components/Vampiro/VampiroComponent.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/PropertyRecord.hpp"

#include <memory>

#include <gtest/gtest.h>

namespace game::test {
namespace {

using ObjetosVoladoresTest = EscenaMonstruos;

// T(p) = p × 32 + 32 and P(p) = p × 32 + 20, map pixels.
TEST_F(ObjetosVoladoresTest, TheMapObjectsOfTheFlyersAndCastersMakeThemDormant)
{
    scene->componentsInfo = {
        {{"name", "fantasma_3"},
         {"x", "100"},
         {"y", "400"},
         {"min", "10"},
         {"max", "20"},
         {"minY", "2"},
         {"maxY", "5"}},
        {{"name", "gargola1"},
         {"x", "1000"},
         {"y", "400"},
         {"min", "1"},
         {"max", "2"},
         {"minY", "3"},
         {"maxY", "4"},
         {"lado", "izquierda"}},
        {{"name", "gargola2"}, {"x", "1200"}, {"y", "300"}},
        {{"name", "la_bruja"},
         {"x", "0"},
         {"y", "0"},
         {"min", "30"},
         {"max", "31"},
         {"minY", "6"},
         {"maxY", "7"}},
        {{"name", "mago_2"},
         {"x", "5"},
         {"y", "5"},
         {"pos1X", "40"},
         {"pos1Y", "3"},
         {"pos2X", "41"},
         {"pos2Y", "4"},
         {"pos3X", "42"},
         {"pos3Y", "x"}},
        {{"name", "vampiro_1"},
         {"x", "0"},
         {"y", "500"},
         {"min", "10"},
         {"max", "20"},
         {"minY", "3"},
         {"maxY", "9"},
         {"noLimitMaxX", "true"}},
    };
    // The stage may already have dormant components, so the new ones are counted and indexed from
    // here.
    const auto antes = dormidos().size();
    scene->addObjetos();
    ASSERT_EQ(dormidos().size(), antes + 6);
    const auto objeto = [&](std::size_t i) { return dormidos()[antes + i]; };

    auto fantasma = std::dynamic_pointer_cast<FantasmaComponent>(objeto(0));
    ASSERT_TRUE(fantasma);
    // Tile 10 gives 10 × 32 + 32 = 352 and tile 20 gives 672; the heights 2 and 5 give 96 and 192
    // in the same way.
    EXPECT_EQ(fantasma->caja().minX, 352);
    EXPECT_EQ(fantasma->caja().maxX, 672);
    EXPECT_EQ(fantasma->minY(), 96);
    EXPECT_EQ(fantasma->maxY(), 192);
    // A dormant enemy exists but is not in the display tree yet.
    EXPECT_FALSE(fantasma->_container->parent());

    auto gargola = std::dynamic_pointer_cast<GargolaComponent>(objeto(1));
    ASSERT_TRUE(gargola);
    EXPECT_EQ(gargola->posX, 1000);
    // The gargoyle is placed 50 pixels below the object's y of 400; its x is taken as it stands.
    EXPECT_EQ(gargola->posY, 450);
    EXPECT_EQ(gargola->_lado, "izquierda");
    EXPECT_EQ(gargola->caja().maxY, 160);
    auto sinLado = std::dynamic_pointer_cast<GargolaComponent>(objeto(2));
    ASSERT_TRUE(sinLado);
    EXPECT_EQ(sinLado->_lado, "");
    // An absent limit stays 0. It is not converted as tile 0, which would give 32.
    EXPECT_EQ(sinLado->minX(), 0);

    auto bruja = std::dynamic_pointer_cast<BrujaComponent>(objeto(3));
    ASSERT_TRUE(bruja);
    // The witch ignores the object's own x and y of 0 and gets a place inside her box: tiles 30 to
    // 31 across are 992 to 1024, tiles 6 to 7 down are 224 to 256.
    EXPECT_GE(bruja->posX, 992);
    EXPECT_LE(bruja->posX, 1024);
    EXPECT_GE(bruja->posY, 224);
    EXPECT_LE(bruja->posY, 256);

    auto mago = std::dynamic_pointer_cast<MagoComponent>(objeto(4));
    ASSERT_TRUE(mago);
    // The caster's places use the other offset: 40 × 32 + 20 = 1300 and 3 × 32 + 20 = 116.
    EXPECT_EQ(mago->posX, 1300);
    EXPECT_EQ(mago->posY, 116);
    EXPECT_EQ(mago->posX2, 1332);
    EXPECT_EQ(mago->posY2, 148);
    EXPECT_EQ(mago->posX3, 1364);
    // The text "x" is no number and ends as 0, again without the conversion that would make it 20.
    EXPECT_EQ(mago->posY3, 0);

    auto vampiro = std::dynamic_pointer_cast<VampiroComponent>(objeto(5));
    ASSERT_TRUE(vampiro);
    // His height comes from the object, 500 + 30, and so lies below his own box of 128 to 320,
    // while his x is picked between his limits.
    EXPECT_EQ(vampiro->posY, 530);
    EXPECT_EQ(vampiro->initPosY, 530);
    EXPECT_EQ(vampiro->minY(), 128);
    EXPECT_EQ(vampiro->maxY(), 320);
    // Only the maximum's flag is in the object, so the absent one has to read as false.
    EXPECT_FALSE(vampiro->noLimitMinX);
    EXPECT_TRUE(vampiro->noLimitMaxX);
    EXPECT_GE(vampiro->posX, 352);
    EXPECT_LE(vampiro->posX, 672);
}

} // namespace
} // namespace game::test
