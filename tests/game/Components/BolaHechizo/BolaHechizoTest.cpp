/*
 * Checks a ball that takes its heading once, from where it is cast towards the hero, and then
 * moves 7 pixels a frame along it until it strikes him or passes a limit. Most balls are cast
 * through the scene and run by its frame walk, then set on an exact point by the fixture. Tests
 * that loop over cases kill each ball and run frames, so that it is out of the active list before
 * the next one is cast.
 */
#include "game/Components/BolaHechizo/BolaHechizo.hpp"

#include "game/Components/EscenaMonstruos.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/Sprite.hpp"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

namespace game::test {
namespace {

class BolaHechizoTest : public EscenaMonstruos {
protected:
    // A ball cast through the scene, then put exactly at screen point (hero + dx, hero + dy) for its
    // first frame.
    std::shared_ptr<BolaHechizo> bola(double dx, double dy)
    {
        scene->addBolaHechizo(static_cast<int>(heroX() + dx) + scene->cameraX(),
                              static_cast<int>(heroY() + dy) + scene->cameraY());
        // The cast takes whole numbers, so an offset such as 39.5 has to be written in afterwards.
        // The newest ball is the last in the active list; its heading stays the one taken at the
        // cast.
        auto b = activosDe<BolaHechizo>().back();
        b->posX = heroX() + dx + scene->cameraX();
        b->posY = heroY() + dy + scene->cameraY();
        return b;
    }
};

TEST_F(BolaHechizoTest, ItFliesStraightAtWhereTheHeroStoodAndShowsOneStepBehind)
{
    const int x = static_cast<int>(heroX()) + 300;
    const int y = static_cast<int>(heroY()) - 400 + scene->cameraY();
    scene->addBolaHechizo(x, y);
    auto b = activosDe<BolaHechizo>().back();
    EXPECT_EQ(b->posX, x);
    EXPECT_EQ(b->posY, y);
    EXPECT_EQ(b->x(), x - scene->cameraX());
    // An offset of 300 by -400 is 500 long, which gives -300 / 500 = -0.6 and 400 / 500 = 0.8. The
    // tolerance covers the fractions cut off by the casts to int.
    EXPECT_NEAR(b->direction.x, -0.6, 1e-2);
    EXPECT_NEAR(b->direction.y, 0.8, 1e-2);
    EXPECT_NEAR(std::hypot(b->direction.x, b->direction.y), 1.0, 1e-12);
    // A ball reports removing while it is still flying, so only removeMe tells that it is about to
    // leave the list.
    EXPECT_TRUE(b->removing());
    EXPECT_FALSE(b->getBounds());
    const auto d = b->direction;
    frame();
    // The picture is placed before the position advances: the first frame still shows the cast
    // point, and the second shows the first step of 7.
    EXPECT_EQ(b->x(), x - scene->cameraX());
    EXPECT_DOUBLE_EQ(b->posX, x + 7 * d.x);
    frame();
    EXPECT_DOUBLE_EQ(b->x(), x + 7 * d.x - scene->cameraX());
    EXPECT_EQ(b->direction, d);
}

TEST_F(BolaHechizoTest, ItStrikesWithinFortyPixelsEvenAnInvulnerableHeroAndVanishes)
{
    struct Caso {
        double dx;
        bool golpea;
        int empuje;
    };
    // The reach is strict, and it is tested before the move: a ball at 40.0 that first stepped 7
    // pixels closer would strike. With no offset at all the hero is pushed right.
    const Caso casos[] = {{39.5, true, -1}, {40.0, false, 0}, {-39.5, true, 1}, {0.0, true, 1}};
    for (const auto& c : casos) {
        scene->prota->vidas = 5;
        auto b = bola(c.dx, 0.0);
        const double x0 = heroX();
        frame();
        EXPECT_EQ(scene->prota->vidas, c.golpea ? 4 : 5) << c.dx;
        EXPECT_EQ(b->removeMe(), c.golpea);
        if (c.golpea) {
            frame(3);
            EXPECT_FALSE(enLista(activos(), *b));
            // Pushed away from the ball.
            EXPECT_EQ(heroX() > x0, c.empuje > 0) << c.dx;
        }
        b->matar();
        // A ball that missed is still flying until killed, and a second of frames gives the hero's
        // push time to run out before the next case reads x0.
        frame(60);
    }
}

TEST_F(BolaHechizoTest, ABallCastRightOnTheHeroHasNoHeadingAndStrikesAtOnce)
{
    scene->prota->_container->setX(200.0);
    scene->prota->_container->setY(300.0);
    const int S = scene->spawnCameraY();
    // The constructor adds S to y, so it is taken off here to land exactly on the hero. This ball
    // is not in the scene's lists, so the test updates and removes it itself.
    BolaHechizo b(200 + scene->cameraX(), 300 + scene->cameraY() - S, *scene, S);
    // A distance of 0 cannot be scaled to length 1; the heading must be zero and not NaN, or the
    // position would be spoiled by the first move.
    EXPECT_EQ(b.direction, (platform::Point{0.0, 0.0}));
    b.update(0.0);
    EXPECT_EQ(b.posX, 200 + scene->cameraX());
    EXPECT_TRUE(b.removeMe());
    EXPECT_EQ(scene->prota->vidas, 4);
    b.removeFromScene();
}

TEST_F(BolaHechizoTest, ItLeavesPastTheSideAndBottomLimitsButNotTheTop)
{
    struct Caso {
        double x;
        double y;
        bool sale;
    };
    // The x values lie one pixel either side of -80 and 1200, in screen points, and 1001 lies past
    // the bottom limit. A ball far above stays in play.
    const Caso casos[] = {{-81, 300, true},   {-79, 300, false}, {1201, 300, true},
                          {1199, 300, false}, {400, 1001, true}, {400, -5000, false}};
    for (const auto& c : casos) {
        auto b = bola(c.x - heroX(), c.y - heroY());
        frame();
        EXPECT_EQ(b->removeMe(), c.sale) << c.x << ", " << c.y;
        b->matar();
        frame();
        EXPECT_FALSE(enLista(activos(), *b));
    }
}

TEST_F(BolaHechizoTest, ItsTrailRunsUnderEverythingAndLeavesWithIt)
{
    scene->addMoneda(1, 300, 300);
    auto b = bola(300, -300);
    auto& enemigos = *scene->containerEnemigos;
    const auto rastro = enemigos.getChildAt(0);
    ASSERT_TRUE(rastro);
    EXPECT_NE(rastro, enemigos.getChildAt(enemigos.numChildren() - 1));
    const int hijos = enemigos.numChildren();
    frame(5);
    b->matar();
    EXPECT_TRUE(b->removeMe());
    frame();
    // Two children go, the ball's own picture and its trail; the coin added at the start stays.
    EXPECT_EQ(enemigos.numChildren(), hijos - 2);
    EXPECT_EQ(enemigos.getChildIndex(*rastro), -1);
}

} // namespace
} // namespace game::test
