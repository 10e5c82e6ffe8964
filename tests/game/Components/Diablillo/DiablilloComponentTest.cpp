/*
 * Checks an imp that has no range to patrol: it keeps the direction it is given, ignores the
 * messages that would turn it, and runs left once an attack is over. The tests set direction and
 * scale by hand, as a pair, because the facing is the container's x scale. They then place the
 * hero beside the imp and run frames.
 */
#include "game/Components/Diablillo/DiablilloComponent.hpp"

#include "game/Components/Monstruo/MonstruoFixture.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/bfIA/fsm/StateMachine.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

class DiablilloComponentTest : public test::MonstruoFixture {};

TEST_F(DiablilloComponentTest, StartsWhereItIsPutWithNoRange)
{
    // The constructor adds S to the y it gets, so 300 - S ends up as a map y of 300.
    DiablilloComponent imp(1500, 300 - S, *scene, S);
    EXPECT_EQ(imp.posX, 1500.0);
    EXPECT_EQ(imp.posY, 300.0);
    EXPECT_EQ(imp.minX(), 0.0);
    EXPECT_EQ(imp.maxX(), 0.0);
}

// As a thrower leaves it on landing: turned right.
TEST_F(DiablilloComponentTest, ThrownRightItNeverTurnsBackAndStaysInPlayOffTheRightEdge)
{
    scene->cntLanzados = 1;
    auto imp = std::make_shared<DiablilloComponent>(400, 300 - S, *scene, S, true);
    imp->addToScene();
    imp->posX = 400.0;
    imp->activar();
    // Set after activar so that nothing done on waking can override them; a woken imp otherwise
    // heads left.
    imp->direccion = 1.0;
    imp->_container->setScaleX(1.0);

    for (int i = 0; i < 600; ++i) {
        // A hero close on its right and then on its left: the turn messages are sent and ignored.
        colocarProta(imp->_container->x() + (i % 2 == 0 ? 100.0 : -100.0), imp->_container->y() + 25.0);
        frames(*imp);
    }
    EXPECT_EQ(imp->direccion, 1.0);
    // The distance is exact, so a single frame spent turned back or standing still would make it
    // fall short.
    EXPECT_DOUBLE_EQ(imp->posX, 400.0 + 600 * test::tipo("Diablillo").velocidad);
    EXPECT_GT(imp->_container->x(), 2000.0);
    EXPECT_FALSE(imp->removeMe());
    EXPECT_EQ(scene->cntLanzados, 1);
}

TEST_F(DiablilloComponentTest, AttacksWithoutFacingTheHeroThenRunsLeft)
{
    auto imp = std::make_shared<DiablilloComponent>(0, 300 - S, *scene, S);
    despertar(*imp);
    EXPECT_EQ(imp->direccion, -1.0);
    imp->direccion = 1.0;
    imp->_container->setScaleX(1.0);
    colocarProta(imp->_container->x() - 10.0, imp->_container->y() + 25.0);
    frames(*imp);
    ASSERT_EQ(imp->stateMachine().currentState(), imp->atacandoState);
    EXPECT_EQ(scene->prota->vidas, 4);
    EXPECT_EQ(imp->_container->scaleX(), 1.0) << "the hero on its left does not turn it";

    // Five seconds of clip time finish the attack, and the frame after it must already set both
    // direction and scale to the left.
    avanzarClips(5.0);
    frames(*imp);
    EXPECT_EQ(imp->direccion, -1.0);
    EXPECT_EQ(imp->_container->scaleX(), -1.0);
}

} // namespace
} // namespace game
