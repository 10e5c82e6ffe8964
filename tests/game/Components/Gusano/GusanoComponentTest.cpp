/*
 * Drives a worm frame by frame from sleep to patrol: it wakes once it is nearer than a distance
 * drawn for that instance, grows on the spot for twenty frames, then moves down and turns at the
 * bottom of its range. The tests wake it by moving the camera, not the worm, and count later
 * frames from the wake frame. Hero, beam and camera are shared through the fixture's scene.
 */
#include "game/Components/Gusano/GusanoComponent.hpp"

#include "game/Components/Monstruo/MonstruoFixture.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/bfIA/fsm/StateMachine.hpp"
#include "platform/display/MovieClip.hpp"

#include <set>

#include <gtest/gtest.h>

namespace game {
namespace {

class GusanoComponentTest : public test::MonstruoFixture {
protected:
    static constexpr int MIN_Y = 200;
    static constexpr int MAX_Y = 500;

    std::shared_ptr<GusanoComponent> gusano(int y = 300)
    {
        return std::make_shared<GusanoComponent>(1000, y - S, MIN_Y, MAX_Y, *scene, S);
    }
    // Puts the worm one pixel inside its wake point: with a draw of 600 the camera goes to 401 and
    // the worm stands at screen x 599. It comes back awake but at scale 0, with the twenty growth
    // frames still to run.
    std::shared_ptr<GusanoComponent> despierto(int y = 300)
    {
        auto g = gusano(y);
        scene->mapa->setCameraX(1000 - g->zonaAparicion + 1);
        frames(*g);
        EXPECT_TRUE(g->active);
        return g;
    }
    bool saliendo(const GusanoComponent& g) const
    {
        return g.stateMachine().currentState() == g.saliendoState;
    }
};

TEST_F(GusanoComponentTest, WakesBelowItsOwnDrawnPoint)
{
    std::set<int> zonas;
    for (int i = 0; i < 30; ++i) {
        auto g = gusano();
        EXPECT_EQ(g->posX, 1000.0);
        EXPECT_EQ(g->posY, 300.0);
        ASSERT_GE(g->zonaAparicion, 500);
        ASSERT_LE(g->zonaAparicion, 850);
        zonas.insert(g->zonaAparicion);

        // Screen x equals the drawn value here and the worm sleeps on, so the comparison is
        // strict.
        scene->mapa->setCameraX(1000 - g->zonaAparicion);
        frames(*g);
        EXPECT_FALSE(g->active) << "at its point";
        scene->mapa->setCameraX(1000 - g->zonaAparicion + 1);
        frames(*g);
        EXPECT_TRUE(g->active);
        EXPECT_TRUE(saliendo(*g));
    }
    EXPECT_GT(zonas.size(), 10u);
}

TEST_F(GusanoComponentTest, GrowsFromNothingInTwentyFramesThenHeadsDown)
{
    auto g = despierto();
    EXPECT_EQ(g->_container->scaleX(), 0.0);
    EXPECT_EQ(g->_container->scaleY(), 0.0);
    EXPECT_EQ(g->currentAnimation(), g->_mover);
    EXPECT_EQ(g->_mover->fps(), test::tipo("Gusano").fpsAndar);
    frames(*g, 19);
    EXPECT_TRUE(saliendo(*g));
    EXPECT_LT(g->_container->scaleX(), 1.0);
    EXPECT_EQ(g->posY, 300.0) << "still while growing";
    frames(*g);
    EXPECT_FALSE(saliendo(*g));
    EXPECT_EQ(g->_container->scaleX(), 1.0);
    EXPECT_EQ(g->_container->scaleY(), 1.0);
    EXPECT_EQ(g->direccion, 1.0);
    // The frame that ends the growth does not move the worm; the next one adds 2.5 to 300.
    frames(*g);
    EXPECT_EQ(g->posY, 302.5);
}

TEST_F(GusanoComponentTest, AGrowingWormHurtsAndIsLitOnceItHasAnAreaButDoesNotAttack)
{
    auto g = despierto();
    // Five frames here and one below make six of twenty, hence the scale of 0.3.
    frames(*g, 5);
    auto& prota = *scene->prota;
    prota.disparando = true;
    prota.disparoBounds = {-1000.0, -1000.0, 3000.0, 3000.0};
    colocarProta(g->_container->x(), g->_container->y() + 25.0);
    frames(*g);
    EXPECT_EQ(prota.vidas, 4);
    EXPECT_EQ(g->life, 10) << "at scale 0.3 its box, less the margins, has no area";
    EXPECT_TRUE(saliendo(*g));
    EXPECT_EQ(g->cntAtacar, 0);

    // Through the rest of the growth a frame in the beam costs a life exactly when the box has an
    // area: not below a scale of 0.625, and already before the growth ends.
    int lit = 0;
    // Frames 7 to 19 stop one short of the end of the growth. Frame 12 gives scale 0.6 and frame
    // 13 gives 0.65, the first above 0.625.
    for (int frame = 7; frame < 20; ++frame) {
        const int life = g->life;
        frames(*g);
        const auto bounds = g->getBounds();
        ASSERT_TRUE(bounds);
        const bool area = !bounds->isEmpty();
        EXPECT_EQ(g->life, life - (area ? 1 : 0)) << "scale " << g->_container->scaleX();
        if (g->_container->scaleX() < 0.625) {
            EXPECT_FALSE(area) << "scale " << g->_container->scaleX();
        }
        if (area) {
            ++lit;
        }
    }
    EXPECT_TRUE(saliendo(*g));
    EXPECT_GT(lit, 0) << "lit while growing";
    EXPECT_EQ(g->cntAtacar, 0);
}

TEST_F(GusanoComponentTest, AfterEveryAttackHeadsDownAgain)
{
    auto g = despierto();
    frames(*g, 20);
    for (int i = 0; i < 5; ++i) {
        // Set against the expected value, so that the 1.0 read afterwards shows a real reset.
        g->direccion = -1.0;
        g->cntAtacar = 0;
        g->sendMessage("HIT");
        ASSERT_EQ(g->stateMachine().currentState(), g->atacandoState);
        avanzarClips(5.0);
        frames(*g);
        EXPECT_EQ(g->direccion, 1.0);
    }
}

TEST_F(GusanoComponentTest, StartingOutsideItsRange)
{
    // Below the bottom: put on it at the first moving frame. Above the top: goes down through
    // the top and turns only at the bottom.
    auto abajo = despierto(MAX_Y + 40);
    // Twenty frames of growth and one of movement: 540 is cut to 500 and the direction flips in
    // that same frame.
    frames(*abajo, 21);
    EXPECT_EQ(abajo->posY, MAX_Y);
    EXPECT_EQ(abajo->direccion, -1.0);

    auto arriba = despierto(MIN_Y - 40);
    frames(*arriba, 20);
    // Here y mirrors posY before the frame: from 160 at 2.5 a frame it takes 136 frames to reach
    // 500, passing 200 without a turn.
    for (double y = MIN_Y - 40; y < MAX_Y; y += GusanoComponent::VEL_Y_GUSANO) {
        frames(*arriba);
        ASSERT_EQ(arriba->direccion, arriba->posY < MAX_Y ? 1.0 : -1.0);
    }
    EXPECT_EQ(arriba->posY, MAX_Y);
}

} // namespace
} // namespace game
