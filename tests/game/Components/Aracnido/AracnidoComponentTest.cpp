/*
 * Checks a spider that climbs and drops along one column, and the thread drawn from the top of its
 * range down to it. The fixture builds the spider at map x 700 with a range of 200 to 500 and
 * wakes it; tests then set its position or direction directly and drive it by frames, clip time or
 * clock time. After each frame of a climb or a death the thread is compared with the spider's
 * current place. Removal must both detach the thread and end its fade.
 */
#include "game/Components/Aracnido/AracnidoComponent.hpp"

#include "game/Components/Monstruo/MonstruoFixture.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/bfIA/fsm/StateMachine.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/tween/Tweener.hpp"

#include <set>

#include <gtest/gtest.h>

namespace game {
namespace {

class AracnidoComponentTest : public test::MonstruoFixture {
protected:
    static constexpr int MIN_Y = 200;
    static constexpr int MAX_Y = 500;

    std::shared_ptr<AracnidoComponent> aracnido()
    {
        return std::make_shared<AracnidoComponent>(700, 0, MIN_Y, MAX_Y, *scene, S);
    }
    // Wakes the spider at x 700 on the map and at its start height.
    std::shared_ptr<AracnidoComponent> despierta()
    {
        auto a = aracnido();
        const double y = a->posY;
        // The wake call is given screen coordinates, so the camera is taken off the map position.
        // The height is read from the spider because it can start anywhere in its range.
        despertar(*a, 700.0 - scene->cameraX(), y - scene->cameraY());
        return a;
    }
    void comprobarHilo(const AracnidoComponent& a)
    {
        const auto& hilo = *a.hiloAracnido;
        EXPECT_DOUBLE_EQ(hilo.x(), a._container->x() - 10.0);
        EXPECT_DOUBLE_EQ(hilo.y(), MIN_Y - scene->cameraY());
        EXPECT_NEAR(hilo.height(), a.posY - MIN_Y, 1e-9);
    }
};

TEST_F(AracnidoComponentTest, StartsAtItsXAndSomewhereInItsRange)
{
    for (int i = 0; i < 20; ++i) {
        const auto a = aracnido();
        EXPECT_EQ(a->posX, 700.0);
        EXPECT_GE(a->posY, MIN_Y);
        EXPECT_LE(a->posY, MAX_Y);
    }
}

TEST_F(AracnidoComponentTest, ThreadHangsFromTheTopOfTheRangeToTheSpiderEveryFrame)
{
    // A camera off zero tells map and screen y apart: at 150 the thread's top belongs at 200 - 150
    // = 50 on screen, while its height stays a map distance.
    scene->mapa->setCameraY(150);
    auto a = despierta();
    EXPECT_EQ(a->hiloAracnido->parent(), scene->containerEnemigos);
    EXPECT_EQ(scene->containerEnemigos->getChildIndex(*a->hiloAracnido) + 1,
              scene->containerEnemigos->getChildIndex(*a->_container))
        << "just behind the spider";
    EXPECT_EQ(a->hiloAracnido->smoothingName(), "none");

    // Up to the top, back down to the bottom and up again: 0 at the top, the whole range at the bottom.
    a->direccion = -1.0;
    std::set<double> alturas;
    for (int i = 0; i < 250; ++i) {
        frames(*a);
        comprobarHilo(*a);
        alturas.insert(a->hiloAracnido->height());
        ASSERT_GE(a->posY, MIN_Y);
        ASSERT_LE(a->posY, MAX_Y);
    }
    // Heights of exactly 0 and 300 turn up only if the spider lands on both ends, neither stepping
    // past them nor turning short.
    EXPECT_EQ(*alturas.begin(), 0.0);
    EXPECT_DOUBLE_EQ(*alturas.rbegin(), MAX_Y - MIN_Y);
    EXPECT_EQ(a->_container->scaleX(), 1.0) << "never turns";
}

TEST_F(AracnidoComponentTest, BouncesOnlyAtTheEndsAndDrawsItsWayAfterEveryAttack)
{
    auto a = despierta();
    // One pixel below the top and heading up, the spider must end this single frame exactly on 200
    // with its direction already reversed.
    a->posY = MIN_Y + 1.0;
    a->direccion = -1.0;
    frames(*a);
    EXPECT_EQ(a->posY, MIN_Y);
    EXPECT_EQ(a->direccion, 1.0);

    std::set<double> direcciones;
    for (int i = 0; i < 12; ++i) {
        a->cntAtacar = 0;
        a->sendMessage("HIT");
        ASSERT_EQ(a->stateMachine().currentState(), a->atacandoState);
        avanzarClips(5.0);
        // Mid-range, no end is near enough to force a bounce, so the direction read after the
        // frame is the one drawn when the attack ended.
        a->posY = 350.0;
        frames(*a);
        direcciones.insert(a->direccion);
    }
    EXPECT_EQ(direcciones, (std::set<double>{-1.0, 1.0}));
}

TEST_F(AracnidoComponentTest, ADyingSpidersThreadFollowsItAndFadesInHalfASecond)
{
    auto a = despierta();
    a->matar();
    // Three steps of 250 ms outlast the half second of the fade, and the camera shifts 10 pixels
    // each time, so the thread matches only if it is placed again in every frame of the dying
    // spider.
    for (int i = 0; i < 3; ++i) {
        scene->mapa->setCameraX(scene->cameraX() + 10);
        avanzarReloj(250.0);
        frames(*a);
        comprobarHilo(*a);
    }
    EXPECT_EQ(a->hiloAracnido->alpha(), 0.0);
    EXPECT_EQ(monedas().size(), 1u);

    a->removeFromScene();
    EXPECT_EQ(a->hiloAracnido->parent(), nullptr);
    EXPECT_FALSE(Global::tweens().isTweening(*a->hiloAracnido));
}

TEST_F(AracnidoComponentTest, RemovedWhileFadingLeavesNoTween)
{
    auto a = despierta();
    a->matar();
    avanzarReloj(100.0);
    // At 100 ms the fade is still running; without this the check after the removal could pass on
    // a tween that had already ended.
    ASSERT_TRUE(Global::tweens().isTweening(*a->hiloAracnido));
    a->removeFromScene();
    EXPECT_FALSE(Global::tweens().isTweening(*a->hiloAracnido));
    EXPECT_EQ(a->hiloAracnido->parent(), nullptr);
}

} // namespace
} // namespace game
