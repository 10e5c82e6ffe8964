/*
 * Checks a boss life bar: the name chosen from the boss number, the placing of frame, fill and
 * text, the fill's width against the life, and what is left after removal. Geometry is read as
 * bounds in the scene's or the bar container's space, so nested offsets and scales count too.
 * Tests of the name and the fill never add the bar to the scene, which shows that neither depends
 * on it.
 */
#include "game/Components/BarraMonstruo/BarraMonstruoComponent.hpp"

#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

class BarraMonstruoComponentTest : public test::BossArena {};

TEST_F(BarraMonstruoComponentTest, NamesTheBossByItsNumberAnyOtherNumberBeingTheCount)
{
    // Numbers on both sides of 1 to 3 are tried because an unknown one must still give a name: 0,
    // 4 and -1 read the same as 3.
    const std::pair<int, std::string> cases[] = {{1, "Nave Alien"},    {2, "Nigromante"},
                                                 {3, "Conde Drácula"}, {0, "Conde Drácula"},
                                                 {4, "Conde Drácula"}, {-1, "Conde Drácula"}};
    for (const auto& [numero, nombre] : cases) {
        BarraMonstruoComponent barra(*scene, numero);
        EXPECT_EQ(barra.texto()->text(), nombre) << numero;
    }
}

TEST_F(BarraMonstruoComponentTest, StandsAtTheTopOfTheScreenWithItsNameCentredUnderTheFill)
{
    auto barra = std::make_shared<BarraMonstruoComponent>(*scene, 2);
    barra->addToScene();
    // Index -1 is the last child, the one drawn on top, so the bar has to be added above
    // everything already in the scene.
    EXPECT_EQ(scene->getChildAt(-1), barra->container());
    EXPECT_EQ(barra->x(), 400.0);
    EXPECT_EQ(barra->y(), 35.0);

    const auto borde = barra->borde()->getBounds(scene.get());
    const auto relleno = barra->barra()->getBounds(scene.get());
    EXPECT_DOUBLE_EQ(borde.x + borde.width / 2.0, 400.0);
    // The frame's top lies 16 below the bar's y of 35 and the fill's 18 below, which leaves a 2
    // pixel edge of the frame showing above the fill.
    EXPECT_DOUBLE_EQ(borde.y, 51.0);
    EXPECT_DOUBLE_EQ(relleno.x + relleno.width / 2.0, 400.0);
    EXPECT_DOUBLE_EQ(relleno.y, 53.0);
    EXPECT_EQ(barra->borde()->smoothingName(), "none");
    EXPECT_EQ(barra->barra()->smoothingName(), "none");
    // The fill is drawn over the frame, the name over both.
    EXPECT_LT(barra->container()->getChildIndex(*barra->borde()),
              barra->container()->getChildIndex(*barra->barra()));
    EXPECT_EQ(barra->container()->getChildAt(-1), barra->texto());

    const auto& texto = *barra->texto();
    // The box is centred on the container's origin, -75 + 150 / 2 = 0, so centred text of any
    // length stays in the middle of the bar.
    EXPECT_EQ(texto.x(), -75.0);
    EXPECT_EQ(texto.y(), 19.0);
    EXPECT_EQ(texto.boxWidth(), 150.0);
    EXPECT_EQ(texto.boxHeight(), 100.0);
    EXPECT_EQ(texto.fontSize(), 18.0);
    EXPECT_EQ(texto.color(), 0xffffffU);
    EXPECT_FALSE(texto.bold());
    EXPECT_FALSE(texto.kerning());
    EXPECT_EQ(texto.hAlign(), platform::HAlign::CENTER);
    EXPECT_EQ(texto.vAlign(), platform::VAlign::CENTER);
}

TEST_F(BarraMonstruoComponentTest, TheFillShrinksTowardItsLeftEndWithTheBossesLife)
{
    BarraMonstruoComponent barra(*scene, 1);
    // The full width is measured before any life is set, so a new bar must start full. At 300 of
    // 400 the fill keeps three quarters of this width and the same left edge.
    const auto lleno = barra.barra()->getBounds(barra.container().get());
    for (const double life : {400.0, 300.0, 1.0, 0.0}) {
        barra.setBarraMonstruo(life, 400.0);
        const auto ahora = barra.barra()->getBounds(barra.container().get());
        EXPECT_DOUBLE_EQ(ahora.x, lleno.x) << life;
        EXPECT_NEAR(ahora.width, lleno.width * life / 400.0, 1e-9) << life;
    }
}

TEST_F(BarraMonstruoComponentTest, LeavesTheSceneOnceAndIsNothingElse)
{
    auto barra = std::make_shared<BarraMonstruoComponent>(*scene, 3);
    barra->addToScene();
    // Held here because removal clears the bar's own pointer, after which the container's parent
    // could no longer be checked.
    auto container = barra->container();
    barra->removeFromScene();
    EXPECT_EQ(container->parent(), nullptr);
    EXPECT_EQ(barra->container(), nullptr);
    // From here on the bar has no container, so each call must cope with null. Neither matar nor
    // hit marks it for removal, and x and y still answer with the old position.
    barra->removeFromScene();
    barra->setBarraMonstruo(10.0, 500.0);
    barra->matar();
    barra->hit();
    barra->update(1.0 / 60.0);
    EXPECT_FALSE(barra->removing());
    EXPECT_FALSE(barra->removeMe());
    EXPECT_FALSE(barra->getBounds());
    EXPECT_EQ(barra->x(), 400.0);
    EXPECT_EQ(barra->y(), 35.0);
}

} // namespace
} // namespace game
