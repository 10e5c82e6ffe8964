/*
 * Checks a boss's flying ball from birth to removal: aim, flight, the edges where it leaves, its
 * hit on the hero and its clean-up. Most tests launch it through the scene, then either let it fly
 * or overwrite its position and direction before stepping, so that one rule is measured alone.
 * Hero and ball share the scene's map coordinates, and mapX and mapY turn the screen points used
 * here into them.
 */
#include "game/Components/MonstruoFinal1/BolaMonstruoFinal1Component.hpp"

#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

namespace game {
namespace {

class BolaMonstruoFinal1ComponentTest : public test::BossArena {
protected:
    // A ball born at the screen point (x, y), as the scene's addBolaEnemigo1 makes it.
    std::shared_ptr<BolaMonstruoFinal1Component> lanzar(double x, double y)
    {
        // The casts drop the fraction of the map point, so a launched ball may start up to a pixel
        // off the point asked for.
        scene->addBolaEnemigo1(static_cast<int>(mapX(x)), static_cast<int>(mapY(y)));
        return std::dynamic_pointer_cast<BolaMonstruoFinal1Component>(scene->componentsCollection.back());
    }
};

TEST_F(BolaMonstruoFinal1ComponentTest, FliesSixPixelsAFrameTowardWhereTheHeroStoodSpinning)
{
    // The offsets form a 3-4-5 triangle: the hero lies 300 left and 400 below, 500 away, which
    // gives the direction (-0.6, 0.8). The loose 1e-2 tolerance absorbs the truncated birth point.
    auto bola = lanzar(heroX() + 300.0, heroY() - 400.0);
    ASSERT_NE(bola, nullptr);
    EXPECT_EQ(timesPlayed(Global::sGrito2), 1);
    EXPECT_EQ(bola->_container->parent(), scene->containerEnemigos);
    EXPECT_EQ(scene->containerEnemigos->getChildAt(0), bola->mParticleSystem);
    EXPECT_TRUE(bola->mParticleSystem->isEmitting());
    const double x0 = bola->posX;
    const double y0 = bola->posY;
    const double ax = mapX(heroX()) - x0;
    const double ay = mapY(heroY()) - y0;
    EXPECT_NEAR(bola->direction.x, ax / std::hypot(ax, ay), 1e-12);
    EXPECT_NEAR(bola->direction.y, ay / std::hypot(ax, ay), 1e-12);
    EXPECT_NEAR(bola->direction.x, -0.6, 1e-2);
    EXPECT_NEAR(bola->direction.y, 0.8, 1e-2);

    step();
    // The display shows where the ball was before its step.
    EXPECT_DOUBLE_EQ(bola->_container->x(), x0 - scene->cameraX());
    EXPECT_DOUBLE_EQ(bola->posX, x0 + 6.0 * bola->direction.x);
    EXPECT_DOUBLE_EQ(bola->posY, y0 + 6.0 * bola->direction.y);
    EXPECT_NEAR(bola->_container->rotation(), 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(bola->mParticleSystem->emitterX(), bola->_container->x());

    // The aim is fixed at birth: a hero who moves is not followed.
    prota->_container->setX(heroX() + 200.0);
    step();
    EXPECT_DOUBLE_EQ(bola->posX, x0 + 12.0 * bola->direction.x);
}

TEST_F(BolaMonstruoFinal1ComponentTest, LeavesByTheLeftRightOrBottomButNotTheTop)
{
    struct Caso {
        double x;
        double y;
        double dx;
        double dy;
        bool sale;
    };
    // The limits are strict: x below -80, x above 850 or y above 600. A ball at -80 heading left
    // ends the step at -86 and still stays, so the test is made on the position before the move.
    const Caso casos[] = {
        {-80.0, 100.0, -1.0, 0.0, false},  {-80.5, 100.0, -1.0, 0.0, true}, {850.0, 100.0, 1.0, 0.0, false},
        {850.5, 100.0, 1.0, 0.0, true},    {700.0, 600.0, 0.0, 1.0, false}, {700.0, 600.5, 0.0, 1.0, true},
        {700.0, -500.0, 0.0, -1.0, false},
    };
    for (const auto& c : casos) {
        auto bola = lanzar(0.0, 0.0);
        bola->posX = mapX(c.x);
        bola->posY = mapY(c.y);
        bola->direction = {c.dx, c.dy};
        step();
        EXPECT_EQ(bola->removeMe(), c.sale) << c.x << ", " << c.y;
        bola->matar();
    }
    // Seven balls were launched and killed, so a count of one shows that they are dropped rather
    // than piling up.
    step();
    EXPECT_EQ(scene->componentsCollection.size(), 1U);
}

TEST_F(BolaMonstruoFinal1ComponentTest, StrikesTheHeroWithinFortyPixelsEvenWhileInvulnerable)
{
    const struct {
        double dx;
        bool golpea;
    } casos[] = {{39.0, true}, {-39.0, true}, {40.0, false}};
    for (const auto& c : casos) {
        // The pause and the healing undo the previous case's hit, so that vidas starts from 5
        // again.
        step(30);
        healHero();
        // A running cntNoMorir does not protect the hero from this ball: a hit must still take him
        // from 5 to 4.
        prota->cntNoMorir = 50;
        const double hx = heroX();
        auto bola = lanzar(hx + c.dx, heroY());
        // With no direction the ball stays at its offset, so the distance tested is the one in the
        // table.
        bola->direction = {0.0, 0.0};
        step();
        EXPECT_EQ(prota->vidas, c.golpea ? 4 : 5) << c.dx;
        EXPECT_EQ(bola->removeMe(), c.golpea) << c.dx;
        if (c.golpea) {
            step(5);
            // The hero is pushed away from the ball: one on his right (dx 39) must leave him
            // further left.
            EXPECT_EQ(heroX() < hx, c.dx > 0.0) << c.dx;
            EXPECT_TRUE(bola->_container->parent() == nullptr);
        }
        bola->matar();
    }
}

TEST_F(BolaMonstruoFinal1ComponentTest, AHeroOnItsBirthPointGetsABallFlyingLeft)
{
    // Hero and birth point coincide, so the aim has zero length and cannot be normalised; the
    // fixed direction (-1, 0) takes its place.
    prota->_container->setX(300.0);
    prota->_container->setY(400.0);
    const int S = scene->spawnCameraY();
    auto bola = std::make_shared<BolaMonstruoFinal1Component>(static_cast<int>(mapX(300.0)),
                                                              static_cast<int>(mapY(400.0)) - S, *scene, S);
    EXPECT_EQ(bola->direction.x, -1.0);
    EXPECT_EQ(bola->direction.y, 0.0);
    // Never shown, it still leaves cleanly, and once only.
    bola->removeFromScene();
    bola->removeFromScene();
    EXPECT_EQ(bola->mParticleSystem, nullptr);
}

} // namespace
} // namespace game
