#include "game/Components/Gargola/GargolaComponent.hpp"

#include "game/Components/EscenaMonstruos.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "platform/display/MovieClip.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace game::test {
namespace {

class GargolaTest : public EscenaMonstruos {
protected:
    // A gargoyle whose map x is x and whose screen y is the hero's plus dy; its box is irrelevant
    // until it flies.
    std::shared_ptr<GargolaComponent> gargola(int x, double dy = -300.0, std::string lado = "")
    {
        const int S = scene->spawnCameraY();
        const int y = static_cast<int>(heroY() + dy) + scene->cameraY() - S;
        return meter(
            std::make_shared<GargolaComponent>(x, y, 100, 700, 100, 400, std::move(lado), *scene, S));
    }
    // Keeps the statue standing however near the hero is.
    static void quieta(GargolaComponent& g) { g.distanciaSalirPiedra = -100000; }
    bool enPiedra(const GargolaComponent& g) const
    {
        return g.stateMachine().currentState() == g.piedraState;
    }
};

TEST_F(GargolaTest, ItsSideSetsTheDrawingOffsetAndTheFacing)
{
    struct Caso {
        const char* lado;
        double desplazamiento;
        double escala;
    };
    const Caso casos[] = {{"derecha", 0, 1}, {"izquierda", 70, -1}, {"", 70, 1}, {"arriba", 70, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lado);
        auto g = gargola(600, -300.0, c.lado);
        frame();
        ASSERT_TRUE(g->active);
        // The wake frame places it without the offset.
        EXPECT_EQ(g->x(), 600.0);
        quieta(*g);
        frame();
        EXPECT_EQ(g->x(), 600.0 + c.desplazamiento);
        EXPECT_EQ(g->_container->scaleX(), c.escala);
        // The coins leave from the map x, not from where it is drawn.
        g->matar();
        int monedas = 0;
        for (const auto& d : dormidos()) {
            if (auto moneda = std::dynamic_pointer_cast<MonedaComponent>(d)) {
                EXPECT_EQ(moneda->x(), 600.0);
                ++monedas;
            }
        }
        EXPECT_EQ(monedas, 4);
        quitarMonedas();
    }
}

TEST_F(GargolaTest, ItWakesOnItsScreenXWithoutTheOffsetAndFirstComparesThatX)
{
    auto lejos = gargola(900);
    auto cerca = gargola(899);
    frame();
    EXPECT_FALSE(lejos->active);
    EXPECT_TRUE(enLista(dormidos(), *lejos));
    EXPECT_TRUE(cerca->active);
    EXPECT_TRUE(enLista(activos(), *cerca));

    // The first stone test sees the wake frame's placement, 70 left of where it is drawn after.
    cerca->distanciaSalirPiedra = static_cast<int>(899 - heroX()) + 35;
    frame();
    EXPECT_TRUE(cerca->salirPiedra);
    EXPECT_EQ(cerca->x(), 969.0);
}

TEST_F(GargolaTest, TheHeroWakesTheStatueWithinItsDistanceOrLevelWithItOrToItsRight)
{
    struct Caso {
        double dx; // statue's screen x minus the hero's
        int distancia;
        bool despierta;
    };
    const Caso casos[] = {{0, 100, true},    {-250, 100, true}, {99, 100, true},
                          {100, 100, false}, {399, 400, true},  {400, 400, false}};
    for (const auto& c : casos) {
        // High above the hero: the test has no vertical condition.
        auto g = gargola(static_cast<int>(heroX() + c.dx) - 70, -400.0);
        frame();
        quieta(*g);
        frame();
        ASSERT_EQ(g->x() - heroX(), c.dx);
        g->distanciaSalirPiedra = c.distancia;
        frame();
        EXPECT_EQ(g->salirPiedra, c.despierta) << c.dx << " / " << c.distancia;
        EXPECT_TRUE(enPiedra(*g));
        g->matar();
    }
}

TEST_F(GargolaTest, TheBeamSparesTheStatueStandingAndEmergingAndWearsTheFlyerDown)
{
    auto g = gargola(400);
    haz = todo();
    frame();
    quieta(*g);
    frame(20);
    EXPECT_EQ(g->life, 70);
    g->distanciaSalirPiedra = 100000;
    int frames = 0;
    while (enPiedra(*g) && frames < 200) {
        EXPECT_EQ(g->life, 70);
        frame();
        ++frames;
    }
    ASSERT_EQ(g->stateMachine().currentState(), g->moviendoState);
    // 14 frames at 15 a second.
    EXPECT_NEAR(frames, 56, 2);
    EXPECT_EQ(g->life, 69);
    frame(5);
    EXPECT_EQ(g->life, 64);
}

TEST_F(GargolaTest, AStatueThatTouchesTheHeroHurtsHimButDoesNotAttack)
{
    hacerTocable();
    auto g = gargola(static_cast<int>(heroX()) - 70, -25.0);
    frame();
    quieta(*g);
    frame();
    EXPECT_EQ(scene->prota->vidas, 4);
    EXPECT_TRUE(enPiedra(*g));
    EXPECT_EQ(g->cntAtacar, 0);
    EXPECT_EQ(g->currentAnimation(), g->_piedra);
}

TEST_F(GargolaTest, ItStandsBehindEveryOtherMonsterAndDrop)
{
    scene->addMoneda(1, 300, 300);
    auto g = gargola(600);
    frame();
    EXPECT_EQ(scene->containerEnemigos->getChildIndex(*g->_container), 0);
}

} // namespace
} // namespace game::test
