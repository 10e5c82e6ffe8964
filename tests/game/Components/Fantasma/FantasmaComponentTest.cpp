/*
 * Checks monsters that fly about inside a box: where they start, when they wake, how far a turn
 * carries them outside, their heading after an attack and their death under the beam. Each one
 * goes into the scene's dormant list, and the scene's frame walk wakes and moves it, so a frame
 * has to run before it can act. The last test runs the same count of beam frames on a gargoyle as
 * on a ghost.
 */
#include "game/Components/Fantasma/FantasmaComponent.hpp"

#include "game/Components/EscenaMonstruos.hpp"
#include "game/Components/Gargola/GargolaComponent.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/Random/BRandom.hpp"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

namespace game::test {
namespace {

class FantasmaTest : public EscenaMonstruos {
protected:
    std::shared_ptr<FantasmaComponent> fantasma(int minX, int maxX, int minY, int maxY)
    {
        const int S = scene->spawnCameraY();
        // The position arguments are 0 because the start point is drawn from the box instead.
        return meter(std::make_shared<FantasmaComponent>(0, 0, minX, maxX, minY, maxY, *scene, S));
    }
    int monedas() const
    {
        int n = 0;
        for (const auto& d : scene->inactiveComponentsCollection) {
            // Adds 1 for each coin, as the comparison is a bool. A killed monster's coins are
            // found in the dormant list, not the active one.
            n += std::dynamic_pointer_cast<MonedaComponent>(d) != nullptr;
        }
        return n;
    }
};

TEST_F(FantasmaTest, GhostsStartAtIndependentWholePointsOfTheirBoxAndWakeByThem)
{
    auto a = fantasma(850, 950, 100, 300);
    auto b = fantasma(850, 950, 100, 300);
    // The box holds 101 by 201 whole points, so two even and independent draws meet only once in
    // 20301 runs.
    EXPECT_FALSE(a->posX == b->posX && a->posY == b->posY);
    for (const auto& g : {a, b}) {
        EXPECT_GE(g->posX, 850);
        EXPECT_LE(g->posX, 950);
        EXPECT_GE(g->posY, 100);
        EXPECT_LE(g->posY, 300);
        EXPECT_EQ(g->posX, std::floor(g->posX));
        EXPECT_EQ(g->posY, std::floor(g->posY));
    }
    frame();
    for (const auto& g : {a, b}) {
        // The box straddles x 900, so each ghost is judged by its own draw: at 899 it wakes, at
        // 900 it stays dormant.
        EXPECT_EQ(g->active, g->posX < 900) << g->posX;
    }
}

TEST_F(FantasmaTest, AFlyerKeepsToItsBoxUpToWhatATurnCarriesItPast)
{
    auto g = fantasma(200, 600, 100, 350);
    // A turn lasts half a second: one that crosses an edge ends first (up to 30 × VEL past it),
    // then the turn back inward eases the outward speed from at most VEL to 0 (30 × VEL / 2 more).
    constexpr double margen = 30 * 5 * 1.5 + 5;
    for (int i = 0; i < 900; ++i) {
        frame();
        ASSERT_GE(g->posX, 200 - margen) << i;
        ASSERT_LE(g->posX, 600 + margen) << i;
        ASSERT_GE(g->posY, 100 - margen) << i;
        ASSERT_LE(g->posY, 350 + margen) << i;
    }
    EXPECT_TRUE(enLista(activos(), *g));
}

TEST_F(FantasmaTest, AfterAnAttackTheHeadingIsTakenAtOnceFromWhereItAttacked)
{
    // Without this the hero is made invulnerable before each frame and the touch would not cost
    // him the life checked below.
    hacerTocable();
    auto g = fantasma(0, 400, 0, 1000);
    g->posX = heroX();
    g->posY = heroY() - 25 + scene->cameraY();
    frame(2);
    ASSERT_EQ(g->stateMachine().currentState(), g->atacandoState);
    EXPECT_EQ(scene->prota->vidas, 4);
    EXPECT_EQ(g->cntAtacar, 29);
    // Beyond its right edge when the attack ends: the new heading points left, unsmoothed.
    g->posX = 500;
    const double x = g->posX;
    const double y = g->posY;
    while (g->stateMachine().currentState() == g->atacandoState) {
        frame();
        // The state is read again because the frame that ends the attack may already move the
        // ghost; only frames that finish still attacking must leave it in place.
        if (g->stateMachine().currentState() == g->atacandoState) {
            EXPECT_EQ(g->posX, x);
            EXPECT_EQ(g->posY, y);
        }
    }
    EXPECT_FALSE(g->vuelo.cambiando);
    EXPECT_EQ(g->vuelo.direccion->x, g->vuelo.nuevaDireccion.x);
    EXPECT_EQ(g->vuelo.direccion->y, g->vuelo.nuevaDireccion.y);
    // At x 500 the ghost is 100 past its right edge of 400, so a heading to the right is ruled
    // out, while a purely vertical one still passes.
    EXPECT_LE(g->vuelo.direccion->x, 0.0);
}

TEST_F(FantasmaTest, FlyersDieAfterTheirLifeInBeamFramesWithTheirCoins)
{
    struct Caso {
        const char* tipo;
        int vida;
        int monedas;
    };
    const Caso casos[] = {{"fantasma", 20, 2}, {"gargola", 70, 4}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        std::shared_ptr<MonstruoComponent> m;
        if (std::string(c.tipo) == "fantasma") {
            m = fantasma(200, 600, 100, 350);
        } else {
            m = meter(std::make_shared<GargolaComponent>(500, 0, 200, 600, 100, 350, "", *scene,
                                                         scene->spawnCameraY()));
        }
        frame();
        // A gargoyle starts as a statue, which the beam does not hurt, so it is put into flight by
        // hand; otherwise its 70 beam frames would not start counting here.
        m->stateMachine().changeState(m->moviendoState);
        haz = todo();
        // One frame short of its life it must still be alive with no coins dropped: a ghost
        // survives 19 beam frames and dies on the 20th.
        frame(c.vida - 1);
        EXPECT_FALSE(m->removing());
        EXPECT_EQ(monedas(), 0);
        frame();
        EXPECT_TRUE(m->removing());
        EXPECT_EQ(monedas(), c.monedas);
        haz.reset();
        step(125);
        EXPECT_FALSE(enLista(activos(), *m));
        // Coins left lying would be counted in the next case, which expects 0 before its own kill.
        quitarMonedas();
    }
}

} // namespace
} // namespace game::test
