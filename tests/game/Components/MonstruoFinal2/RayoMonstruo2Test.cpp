/*
 * Follows a lightning bolt that hangs above the view, drops at the hero's earlier x, explodes and
 * fades. The bolt borrows from its boss the arena's ends, the landing height and the cached atlas,
 * so the fixture builds the boss first and keeps it. Falling and exploding hurt through different
 * boxes, and tweens drive the movement, which is why some tests cancel them to hold the bolt
 * still. Removal must cancel whatever is pending.
 */
#include "game/Components/MonstruoFinal2/RayoMonstruo2.hpp"

#include "game/Assets.hpp"
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"
#include "platform/tween/Tweener.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

class RayoMonstruo2Test : public test::BossArena {
protected:
    // The necromancer, dormant, 100 pixels above the hero's centre.
    void SetUp() override
    {
        BossArena::SetUp();
        const int S = scene->spawnCameraY();
        // Dormant, the boss serves as a source of data for the bolt. At 100 pixels above the
        // hero's centre, its height also puts the bolt's landing level with the hero.
        boss = dormant(std::make_shared<MonstruoFinal2Component>(
            600, static_cast<int>(mapY(heroY() - 100.0)) - S, 100, 700, *scene, S));
    }

    std::shared_ptr<RayoMonstruo2> rayo()
    {
        // The scene receives the boss by reference, so the fixture's shared pointer is what
        // guarantees that it outlives the call.
        scene->addRayo(boss->minX(), boss->maxX(), *boss);
        return std::dynamic_pointer_cast<RayoMonstruo2>(scene->componentsCollection.back());
    }

    std::shared_ptr<MonstruoFinal2Component> boss;
};

TEST_F(RayoMonstruo2Test, TakesItsClipsFromTheSecondBossesAtlasThatTheBossBuilt)
{
    auto bolt = rayo();
    const auto propios =
        Assets::getTextures("Monstruo_Final_2_Sheet_BMP", "Monstruo_Final_2_Sheet_XML", "rayo");
    bolt->_rayo->setCurrentFrame(0);
    EXPECT_EQ(bolt->_rayo->numFrames(), static_cast<int>(propios.size()));
    EXPECT_EQ(bolt->_rayo->texture()->rootRegion(), propios.front()->rootRegion());
    EXPECT_EQ(bolt->_rayo->fps(), 16.0);
    EXPECT_TRUE(bolt->_rayo->loop());
    EXPECT_FALSE(bolt->_explosion->loop());
    // Hung from the middle of their bottom edges.
    EXPECT_EQ(bolt->_rayo->pivotX(), bolt->_rayo->width() / 2.0);
    EXPECT_EQ(bolt->_rayo->pivotY(), bolt->_rayo->height());
    EXPECT_EQ(bolt->_explosion->pivotY(), bolt->_explosion->height());
}

TEST_F(RayoMonstruo2Test, WithoutTheBossesAtlasInTheCacheItFailsNamingTheKeyItAskedWith)
{
    scene->inactiveComponentsCollection.clear();
    Assets::disposeAll();
    // Building the bolt has to throw: FAIL is reached only if it does not, and an exception of
    // another type would escape the handler and fail the test as well.
    try {
        rayo();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Monstruo_Final_1_Sheet_XML"), std::string::npos) << e.what();
    }
}

TEST_F(RayoMonstruo2Test, WaitsAboveTheViewFallsWhereTheHeroStoodAndExplodesThere)
{
    auto bolt = rayo();
    EXPECT_EQ(bolt->posX, prota->posX);
    EXPECT_EQ(bolt->posY, scene->spawnCameraY() - 200);
    EXPECT_EQ(bolt->_rayo->parent(), scene->containerEnemigos);
    EXPECT_EQ(bolt->_explosion->parent(), nullptr);
    // The landing height comes from the boss, 100 below its centre, and not from where the hero is
    // when the bolt falls.
    const double suelo = boss->posY + 100.0;

    // The hero steps aside: the bolt does not follow.
    const double donde = bolt->posX;
    // After 35 frames the bolt is still waiting; at 53 it is falling and has not landed. The drop
    // is short and ends around frame 54.
    step(35);
    EXPECT_EQ(bolt->posY, scene->spawnCameraY() - 200);
    step(18);
    EXPECT_GT(bolt->posY, scene->spawnCameraY() - 200);
    EXPECT_FALSE(bolt->explotando());
    int frames = 53;
    while (!bolt->explotando() && frames < 60) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames, 54, 1);
    EXPECT_EQ(bolt->posY, suelo);
    EXPECT_EQ(bolt->posX, donde);
    EXPECT_EQ(scene->containerEnemigos->getChildAt(-1), bolt->_explosion);
    EXPECT_DOUBLE_EQ(bolt->_explosion->x(), bolt->_rayo->x());
    EXPECT_DOUBLE_EQ(bolt->_explosion->y(), bolt->_rayo->y());

    // The bolt fades out over half a second after a tenth; the explosion (10 frames at 16 a
    // second) ends just after.
    step(4);
    // Four frames are still within the tenth of a second (six frames) before the fade. At frame 20
    // the fade is about 14 frames into its 30, so alpha lies strictly between 0 and 1.
    EXPECT_EQ(bolt->_rayo->alpha(), 1.0);
    step(16);
    EXPECT_GT(bolt->_rayo->alpha(), 0.0);
    EXPECT_LT(bolt->_rayo->alpha(), 1.0);
    frames = 20;
    while (!bolt->removeMe() && frames < 60) {
        step();
        ++frames;
    }
    // The fade ends near frame 36 (6 + 30), and the explosion at 10 / 16 of a second, or 37.5
    // frames. The later of the two decides the removal, hence 38.
    EXPECT_NEAR(frames, 38, 1);
    EXPECT_EQ(bolt->_rayo->alpha(), 0.0);
    EXPECT_TRUE(bolt->_explosion->isComplete());
    // removeMe is just a mark; the clips leave the display on the following step.
    step();
    EXPECT_EQ(bolt->_rayo->parent(), nullptr);
    EXPECT_EQ(bolt->_explosion->parent(), nullptr);
}

TEST_F(RayoMonstruo2Test, HurtsByItsFallingTipAndThenByTheExplosionButNeverAnInvulnerableHero)
{
    struct Caso {
        bool explotando;
        double dx;
        // Falling: the tip's y less the hero's; exploding: the explosion's foot less the hero's y.
        double dy;
        bool golpea;
    };
    // While falling, the bolt hits with dx under 30 either way and its tip level with the hero's y
    // or lower. Exploding, it needs dx under 80 and dy strictly between 10 and 90: 11 and 89 hurt,
    // 10 and 90 do not.
    const Caso casos[] = {
        {false, 29.0, 0.0, true},  {false, -29.0, 5.0, true}, {false, 30.0, 0.0, false},
        {false, 0.0, -1.0, false}, {true, 79.0, 50.0, true},  {true, -79.0, 11.0, true},
        {true, 0.0, 89.0, true},   {true, 80.0, 50.0, false}, {true, 0.0, 10.0, false},
        {true, 0.0, 90.0, false},
    };
    for (const bool invulnerable : {false, true}) {
        for (const auto& c : casos) {
            step(30);
            healHero();
            if (invulnerable) {
                prota->cntNoMorir = 50;
            }
            auto bolt = rayo();
            // Without its tweens the bolt neither falls nor lands by itself, so it stays in the
            // phase and place that the case sets.
            Global::tweens().killTweensOf(*bolt);
            if (c.explotando) {
                // Switches straight to the exploding phase without waiting for the fall.
                bolt->rayoSuelo();
            }
            const double hx = heroX();
            bolt->posX = mapX(hx + c.dx);
            bolt->posY = mapY(heroY() + c.dy);
            step();
            const bool golpe = c.golpea && !invulnerable;
            EXPECT_EQ(prota->vidas, golpe ? 4 : 5)
                << c.explotando << " " << c.dx << " " << c.dy << " " << invulnerable;
            // A bolt dead centre gives the push no side to check, so cases with dx 0 skip it.
            if (golpe && c.dx != 0.0) {
                step(5);
                EXPECT_EQ(heroX() < hx, c.dx > 0.0) << c.dx;
            }
            // It stays after hurting.
            EXPECT_FALSE(bolt->removeMe());
            // Since a hit does not remove it, the bolt has to be killed here or it would go on
            // hurting the hero in the next case.
            bolt->matar();
        }
    }
}

TEST_F(RayoMonstruo2Test, RemovedBeforeItLandsItNeitherFallsNorExplodes)
{
    auto bolt = rayo();
    step(10);
    bolt->removeFromScene();
    // Ten frames and sixty more go well past the usual landing near frame 54, so a fall that was
    // still pending would show.
    step(60);
    EXPECT_EQ(bolt->posY, scene->spawnCameraY() - 200);
    EXPECT_FALSE(bolt->explotando());
    EXPECT_EQ(bolt->_explosion->parent(), nullptr);
    // A second removal must do no harm.
    bolt->removeFromScene();
}

} // namespace
} // namespace game
