/*
 * Throws enemies through the scene on behalf of a boss built on the spot and checks where they
 * start, how far the throw drops them and what range they keep. Each loop pass throws one enemy,
 * finds it at the front of lanzadosComponentCollection and steps the scene until the throw has
 * carried it. It then marks the enemy for removal and zeroes cntLanzados, so that the next pass
 * starts from an empty list.
 */
#include "game/Components/Bruja/BrujaComponent.hpp"
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"
#include "game/Components/Vampiro/VampiroComponent.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/Random/BRandom.hpp"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The second boss's witches and the third boss's vampires, thrown through the scene.
class LanzadosVoladoresTest : public BossArena {
protected:
    // Compares addresses, so only this very object counts, not another witch in the active list.
    bool enActivos(const Component& c) const
    {
        const auto& l = scene->componentsCollection;
        return std::any_of(l.begin(), l.end(), [&](const auto& e) { return e.get() == &c; });
    }
    // The throw point: screen (500, 150 above the hero); the bosses' arena ends at map x 1500.
    int x() const { return static_cast<int>(mapX(500.0)); }
    int y() const { return static_cast<int>(mapY(heroY() - 150.0)); }
};

TEST_F(LanzadosVoladoresTest, TheNecromancersWitchLandsInHerBoxAlreadyInHerCycle)
{
    for (const bool izquierda : {true, false}) {
        SCOPED_TRACE(izquierda);
        const int S = scene->spawnCameraY();
        MonstruoFinal2Component boss(x() + 20, y() - S, 900, 1500, *scene, S);
        boss._container->setScaleX(izquierda ? 1.0 : -1.0);
        // The predicate names the draw wanted, above 666 in the range 0 to 1000; the cast below
        // then stops the test if anything but a witch was thrown.
        seedFor([] { return kit::BRandom::getInt(0, 1000) > 666; });
        scene->sacarEnemigoMonstruo2(x(), y(), boss);
        ASSERT_EQ(scene->lanzadosComponentCollection.size(), 1U);
        auto bruja = std::dynamic_pointer_cast<BrujaComponent>(scene->lanzadosComponentCollection.front());
        ASSERT_TRUE(bruja);
        EXPECT_TRUE(bruja->lanzado);
        EXPECT_EQ(bruja->minY(), y() - 300);
        EXPECT_EQ(bruja->maxY(), y());
        // Her start is only known to lie within the box, so it is kept here and the fall of 70 is
        // measured from it, not from y().
        const double alto = bruja->posY;
        EXPECT_GE(alto, y() - 300);
        EXPECT_LE(alto, y());
        // Her first frame on screen wakes her, while the throw still carries her.
        step();
        EXPECT_TRUE(bruja->active);
        EXPECT_TRUE(enActivos(*bruja));
        EXPECT_EQ(bruja->stateMachine().currentState(), bruja->moviendoState);
        step(30);
        const double lado = izquierda ? -1.0 : 1.0;
        EXPECT_NEAR(bruja->posY, alto + 70, 1e-9);
        // Multiplying by lado folds both directions into one range: thrown left, an offset of -80
        // becomes 80, between 50 and 150.
        EXPECT_GE((bruja->posX - x()) * lado, 50.0);
        EXPECT_LE((bruja->posX - x()) * lado, 150.0);
        EXPECT_EQ(bruja->_container->scaleX(), lado);
        // Either way her range is the arena's last 600 pixels.
        EXPECT_EQ(bruja->minX(), 900);
        EXPECT_EQ(bruja->maxX(), 1500);
        // A marked enemy leaves its list during a frame, so the step has to follow the mark.
        bruja->setRemoveMe(true);
        step();
        scene->cntLanzados = 0;
    }
}

TEST_F(LanzadosVoladoresTest, TheCountsVampireTakesTheLandingAsItsFloor)
{
    for (const int posicion : {1, 2}) {
        SCOPED_TRACE(posicion);
        const int S = scene->spawnCameraY();
        MonstruoFinal3Component boss(x() + 20, y() - S, 900, 1500, *scene, S);
        boss.posicion = posicion;
        seedFor([] { return kit::BRandom::getInt(0, 1000) > 666; });
        scene->sacarEnemigoMonstruo3(x(), y(), boss);
        ASSERT_EQ(scene->lanzadosComponentCollection.size(), 1U);
        auto vampiro =
            std::dynamic_pointer_cast<VampiroComponent>(scene->lanzadosComponentCollection.front());
        ASSERT_TRUE(vampiro);
        // Unlike the witch he starts exactly at the throw point, the bottom edge of his 300 pixel
        // box.
        EXPECT_EQ(vampiro->posY, y());
        EXPECT_EQ(vampiro->initPosY, y());
        EXPECT_EQ(vampiro->minY(), y() - 300);
        EXPECT_EQ(vampiro->maxY(), y());
        step(31);
        // The drop after 31 frames depends on posicion: 70 pixels for 1, 220 for 2. initPosY has
        // to move down with him, or he would go on measuring from the throw point.
        const int caida = posicion == 1 ? 70 : 220;
        ASSERT_TRUE(vampiro->active);
        EXPECT_EQ(vampiro->stateMachine().currentState(), vampiro->moviendoVampiroState);
        EXPECT_NEAR(vampiro->posY, y() + caida, 1e-9);
        EXPECT_EQ(vampiro->initPosY, y() + caida);
        vampiro->setRemoveMe(true);
        step();
        scene->cntLanzados = 0;
    }
}

} // namespace
} // namespace game::test
