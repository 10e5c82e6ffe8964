/*
 * Checks the behaviour that mage and witch share by stepping the scene and counting frames from
 * the one in which the caster wakes. A caster stays in view for 30 frames, fades out and jumps by
 * the 80th frame after that, fades in again and then attacks, which throws one ball. The beam and
 * the hero act on it through the shared scene, so cases run in a loop clear away their caster and
 * its balls before the next one starts. The random generator is global too, and is seeded where a
 * test needs a certain draw.
 */
#include "game/Components/BolaHechizo/BolaHechizo.hpp"
#include "game/Components/Bruja/BrujaComponent.hpp"
#include "game/Components/EscenaMonstruos.hpp"
#include "game/Components/Mago/MagoComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/utils/Random/BRandom.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The casters side by side: the cycle, the fade, the immunity, the touch and the cast.
class HechiceroTest : public EscenaMonstruos {
protected:
    // A mage whose three spots stand dx1, dx2, dx3 right of the hero on screen, 200 above him.
    std::shared_ptr<MagoComponent> mago(double dx1 = 300, double dx2 = 400, double dx3 = 500)
    {
        // The hero's place is in screen coordinates, so the camera offset is added to get the map
        // coordinates the constructor takes. The sum is in whole pixels, as the casts drop
        // fractions.
        const int x0 = static_cast<int>(heroX()) + scene->cameraX();
        const int y = static_cast<int>(heroY() - 200) + scene->cameraY();
        return std::make_shared<MagoComponent>(x0 + static_cast<int>(dx1), y, x0 + static_cast<int>(dx2),
                                               y - 50, x0 + static_cast<int>(dx3), y, *scene,
                                               scene->spawnCameraY());
    }
    // A witch whose box is the single point dx right of the hero and dy below him on screen.
    std::shared_ptr<BrujaComponent> bruja(double dx = 300, double dy = -200, bool lanzado = false)
    {
        const int x = static_cast<int>(heroX() + dx) + scene->cameraX();
        const int y = static_cast<int>(heroY() + dy) + scene->cameraY();
        // Equal lower and upper bounds leave one landing point, so a random jump cannot move her
        // and the tests can rely on her place.
        return std::make_shared<BrujaComponent>(0, 0, x, x, y, y, *scene, scene->spawnCameraY(), lanzado);
    }
    std::shared_ptr<MonstruoHechicero> hechicero(const std::string& tipo)
    {
        // Both branches are converted by hand because the two pointer types have no common type
        // for the conditional operator.
        return tipo == "mago" ? std::shared_ptr<MonstruoHechicero>(mago())
                              : std::shared_ptr<MonstruoHechicero>(bruja());
    }
    std::size_t bolas() { return activosDe<BolaHechizo>().size(); }
    bool teletransportando(const MonstruoHechicero& m) const
    {
        return m.stateMachine().currentState() == m.teletransporteState;
    }

    // A seed whose first getInt(1, 1000) is r.
    static std::uint64_t seedFor(int r)
    {
        // Tries seeds in turn until one fits, so r must lie in 1 to 1000 or the search does not
        // end. The draw that proves the seed has been used up by then, so the caller must seed
        // again before the code under test draws.
        for (std::uint64_t seed = 0;; ++seed) {
            kit::BRandom::seed(seed);
            if (kit::BRandom::getInt(1, 1000) == r) {
                return seed;
            }
        }
    }
};

TEST_F(HechiceroTest, TheMageJumpsToOneOfItsTwoOtherSpotsByTheDraw)
{
    auto m = mago();
    struct Caso {
        int desde;
        int r;
        int hasta;
    };
    // A draw of 499 picks the lower-numbered of the two other spots and 500 the higher: from spot
    // 2 they lead to 1 and 3.
    const Caso casos[] = {{1, 499, 2}, {1, 500, 3}, {2, 499, 1}, {2, 500, 3}, {3, 499, 1}, {3, 500, 2}};
    for (const auto& c : casos) {
        m->currentPos = c.desde;
        // Seeding again rewinds the generator, so the first draw inside saltar is c.r.
        kit::BRandom::seed(seedFor(c.r));
        m->saltar();
        EXPECT_EQ(m->currentPos, c.hasta) << c.desde << " " << c.r;
        const double spots[][2] = {{m->posX1, m->posY1}, {m->posX2, m->posY2}, {m->posX3, m->posY3}};
        EXPECT_EQ(m->posX, spots[c.hasta - 1][0]);
        EXPECT_EQ(m->posY, spots[c.hasta - 1][1]);
    }
    EXPECT_EQ(m->minX(), 0);
    EXPECT_EQ(m->maxX(), 0);
}

TEST_F(HechiceroTest, TheWitchLandsAnywhereInHerBoxEdgesAndStartingPointIncluded)
{
    const int S = scene->spawnCameraY();
    auto b = std::make_shared<BrujaComponent>(0, 0, 10, 12, 20, 21, *scene, S);
    bool bordes[4] = {};
    bool repite = false;
    // The box holds 3 x 2 = 6 points, so 200 jumps make a miss of an edge, or no jump onto the
    // same point, practically impossible.
    for (int i = 0; i < 200; ++i) {
        const double x = b->posX;
        const double y = b->posY;
        b->saltar();
        ASSERT_GE(b->posX, 10);
        ASSERT_LE(b->posX, 12);
        ASSERT_GE(b->posY, 20);
        ASSERT_LE(b->posY, 21);
        bordes[0] |= b->posX == 10;
        bordes[1] |= b->posX == 12;
        bordes[2] |= b->posY == 20;
        bordes[3] |= b->posY == 21;
        repite |= b->posX == x && b->posY == y;
    }
    EXPECT_TRUE(bordes[0] && bordes[1] && bordes[2] && bordes[3]);
    EXPECT_TRUE(repite);
}

TEST_F(HechiceroTest, TheCycleFadesOutJumpsFadesInAndCastsAndTheBeamCountsOnlyAtHalfOpacity)
{
    struct Caso {
        const char* tipo;
        int primeraBola; // frames after the wake frame
        int aparecer;    // frames of the fade-in
    };
    // The first ball comes after 30 visible frames, 80 of fade-out and the fade-in: 30 + 80 + 41 =
    // 151 for the mage and 30 + 80 + 50 = 160 for the witch.
    const Caso casos[] = {{"mago", 151, 41}, {"bruja", 160, 50}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto m = meter(hechicero(c.tipo));
        // The beam is off for the wake frame and covers everything afterwards, so the first
        // counted frame starts from the life set below.
        haz.reset();
        frame();
        ASSERT_TRUE(m->active);
        // Large enough to outlast the whole cycle; a death would break it off.
        m->life = 100000;
        haz = todo();
        const double x0 = m->posX;
        int inmunes = 0;
        for (int k = 1; k <= c.primeraBola; ++k) {
            const int antes = m->life;
            frame();
            const double alfa = m->_container->alpha();
            const bool perdio = m->life < antes;
            EXPECT_EQ(perdio, alfa >= 0.5) << k;
            inmunes += perdio ? 0 : 1;
            // Counts frames of the fade-out, so k = 31 is its first. Opacity is full to the 19th
            // and zero from the 40th, and drops below one half at the 30th.
            const int salida = k - 30;
            if (salida >= 1 && salida <= 19) {
                EXPECT_EQ(alfa, 1.0) << k;
            }
            if (salida >= 40 && salida <= 80) {
                EXPECT_EQ(alfa, 0.0) << k;
            }
            if (k == 30) {
                EXPECT_TRUE(teletransportando(*m));
            }
            // The jump comes in the 80th frame of the fade-out.
            if (salida >= 1 && salida <= 80) {
                EXPECT_EQ(m->desapareciendo, salida < 80) << k;
            }
            if (k == 30) {
                // The mage drifted 0.4 a frame the way it faced.
                EXPECT_NEAR(std::abs(m->posX - x0), std::string(c.tipo) == "mago" ? 12.0 : 0.0, 1e-9);
            }
            EXPECT_EQ(bolas(), k < c.primeraBola ? 0u : 1u) << k;
        }
        EXPECT_EQ(m->stateMachine().currentState(), m->atacandoState);
        // The 30th to the 80th frame of the fade-out and the first 25 of the fade-in.
        EXPECT_EQ(inmunes, 51 + 25);
        // Dying does not remove the caster at once, so the frames below let the removals finish.
        // Otherwise this ball would be counted in the next case.
        m->matar();
        for (const auto& bola : activosDe<BolaHechizo>()) {
            bola->matar();
        }
        frame(130);
    }
}

TEST_F(HechiceroTest, AHeroOnACasterThroughItsTeleportIsStruckOnlyWhenTheAttackBegins)
{
    auto b = meter(bruja(0, -25));
    // One wake frame and the 30 visible ones; the hero is made touchable only once the teleport
    // has begun.
    frame(31);
    ASSERT_TRUE(teletransportando(*b));
    hacerTocable();
    for (int k = 31; k < 160; ++k) {
        frame();
        ASSERT_EQ(scene->prota->vidas, 5) << k;
        ASSERT_TRUE(teletransportando(*b)) << k;
    }
    // This is frame 160, the witch's first of the attack. The touch costs a life but leaves
    // cntAtacar at 0.
    frame();
    ASSERT_EQ(b->stateMachine().currentState(), b->atacandoState);
    EXPECT_EQ(scene->prota->vidas, 4);
    EXPECT_EQ(b->cntAtacar, 0);
}

TEST_F(HechiceroTest, EachAttackCastsOneBallTwentyPixelsToTheSideItFacesAndAbove)
{
    for (const double dx : {-200.0, 200.0}) {
        auto b = meter(bruja(dx));
        frame();
        // Turned away from the hero first, so the facing checked below must come from entering the
        // attack.
        b->_container->setScaleX(dx > 0 ? 1.0 : -1.0);
        b->stateMachine().changeState(b->atacandoState);
        // Facing the hero, who stands on the other side.
        EXPECT_EQ(b->_container->scaleX(), dx > 0 ? -1.0 : 1.0);
        auto lista = activosDe<BolaHechizo>();
        ASSERT_EQ(lista.size(), 1u);
        EXPECT_EQ(lista[0]->posX, b->posX + (dx > 0 ? -20 : 20));
        EXPECT_EQ(lista[0]->posY, b->posY - 20);
        // Runs the attack to its end to show that no second ball follows. The first may already be
        // gone, so the check allows none.
        while (b->stateMachine().currentState() == b->atacandoState) {
            frame();
        }
        EXPECT_EQ(b->stateMachine().currentState(), b->moviendoState);
        EXPECT_LE(activosDe<BolaHechizo>().size(), 1u);
        b->matar();
        for (const auto& bola : activosDe<BolaHechizo>()) {
            bola->matar();
        }
        frame();
    }
}

TEST_F(HechiceroTest, AThrownWitchWakesOnHerFirstFrameAndCastsAfterHerCycle)
{
    auto b = bruja(300, -200, true);
    b->addToScene();
    EXPECT_EQ(b->currentAnimation(), b->_mover);
    EXPECT_TRUE(b->mParticleSystem);
    // A thrown monster waits in this list; its first frame moves it to the active one.
    scene->lanzadosComponentCollection.push_back(b);
    frame();
    EXPECT_TRUE(b->active);
    EXPECT_TRUE(enLista(activos(), *b));
    EXPECT_FALSE(enLista(scene->lanzadosComponentCollection, *b));
    // With the frame below this makes 160, the same count as for a witch that was placed, not
    // thrown.
    frame(159);
    EXPECT_EQ(bolas(), 0u);
    frame();
    EXPECT_EQ(bolas(), 1u);
    // The thrower's closing activar changes nothing.
    b->activar();
    EXPECT_EQ(b->stateMachine().currentState(), b->atacandoState);
}

TEST_F(HechiceroTest, TheMageStaysInPlayFarFurtherLeftThanTheWitch)
{
    struct Caso {
        const char* tipo;
        double pantallaX;
        bool sigue;
    };
    const Caso casos[] = {
        {"mago", -500, true}, {"mago", -810, false}, {"bruja", -75, true}, {"bruja", -85, false}};
    for (const auto& c : casos) {
        // The caster is placed relative to the camera, which the case before has moved.
        scene->mapa->setCameraX(0);
        auto m = meter(hechicero(c.tipo));
        frame();
        ASSERT_TRUE(m->active);
        scene->mapa->setCameraX(m->posX - c.pantallaX);
        // The first frame finds the caster too far left, the second takes it off the list. The
        // tested places keep clear of the limit because the mage drifts meanwhile.
        frame(2);
        EXPECT_EQ(enLista(activos(), *m), c.sigue) << c.tipo << " " << c.pantallaX;
        m->setRemoveMe(true);
        frame();
    }
}

} // namespace
} // namespace game::test
