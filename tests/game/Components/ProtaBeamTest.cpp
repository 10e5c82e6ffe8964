/*
 * Covers the hero's beam: how it starts and stops, the rectangle it strikes, and what a hit or
 * death does to it. Each test sets input flags on the scene or calls the hero directly, then steps
 * frames, because disparoBounds and the clip are refreshed by the frame update and not by disparar
 * itself. Expected sizes are taken from the beam's texture, so new artwork does not break the
 * numbers. The hit tests also follow the shared state a blow changes: lives, HUD hearts, power-up
 * and jar.
 */
#include "game/Components/BoteNubrikaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Corazones.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "game/support/MiniStage.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

class ProtaBeamTest : public test::GameFixture {
protected:
    void SetUp() override
    {
        std::vector<std::string> rows(16);
        rows[15] = std::string(60, '=');
        scene = test::buildMiniStage(*this, rows, 300, 475);
        prota = scene->prota;
        // Gives him time to land; a hero still in the air would shoot with the jumping clips.
        step(40);
    }

    std::string clip() const { return prota->currentAnimation()->name(); }
    // The beam picture's size in points.
    double beamLength() const { return prota->disparo()->texture()->width(); }
    double beamThickness() const { return prota->disparo()->texture()->height(); }

    std::shared_ptr<JuegoScene> scene;
    std::shared_ptr<ProtaComponente> prota;
};

TEST_F(ProtaBeamTest, TheBeamFadesInOnceAndASecondCallChangesNothing)
{
    prota->disparar();
    EXPECT_TRUE(prota->disparando);
    EXPECT_TRUE(prota->disparo()->visible());
    EXPECT_EQ(prota->disparo()->alpha(), 0.0);
    step(12);
    const double alpha = prota->disparo()->alpha();
    EXPECT_GT(alpha, 0.0);
    // A restarted fade would drop alpha to 0 again, so a value no lower than before shows that the
    // second call was ignored.
    prota->disparar();
    EXPECT_GE(prota->disparo()->alpha(), alpha);
    step(20);
    EXPECT_EQ(prota->disparo()->alpha(), 1.0);
    EXPECT_EQ(timesPlayed(Global::sLuz1), 1);

    prota->stopDisparar();
    EXPECT_FALSE(prota->disparando);
    EXPECT_FALSE(prota->disparo()->visible());
}

TEST_F(ProtaBeamTest, JumpingTurnsTheBeamOffAndItsSoundIsNotRestartedWhilePlaying)
{
    prota->disparar();
    step(30);
    scene->salto = true;
    step();
    EXPECT_FALSE(prota->disparando);
    // The beam starts afresh and fades in from 0, but the sound from the first shot is still
    // playing, so its count stays at 1.
    prota->disparar();
    EXPECT_EQ(prota->disparo()->alpha(), 0.0);
    EXPECT_EQ(timesPlayed(Global::sLuz1), 1);
    step();
    EXPECT_EQ(clip(), "_saltarBucleDisparoDerecha");
}

struct RectCase {
    bool left;
    bool up;
};

TEST_F(ProtaBeamTest, TheBeamRectangleFollowsTheFacingForwardAndIsAColumnUp)
{
    for (const RectCase c :
         {RectCase{false, false}, RectCase{true, false}, RectCase{false, true}, RectCase{true, true}}) {
        SCOPED_TRACE(std::string(c.left ? "left" : "right") + (c.up ? " up" : " forward"));
        scene->left = c.left;
        scene->right = !c.left;
        scene->up = c.up;
        // Frames must follow the call, since the rectangle is worked out during the update from
        // the facing and up flags set above.
        prota->disparar();
        step(2);
        const double hx = prota->_container->x();
        const double hy = prota->_container->y();
        const auto& r = prota->disparoBounds;
        if (!c.up) {
            // From 40 points in front of the centre, as long and thick as the picture, 15 below.
            EXPECT_NEAR(r.width, beamLength(), 0.5);
            EXPECT_NEAR(r.height, beamThickness(), 0.5);
            EXPECT_NEAR(r.y + r.height / 2.0, hy + 15.0, 0.5);
            if (c.left) {
                EXPECT_NEAR(r.right(), hx - 40.0, 0.5);
            } else {
                EXPECT_NEAR(r.x, hx + 40.0, 0.5);
            }
        } else {
            // The rotated beam's bounds from x - t/2, cut to a column 20 wide at 65 points in.
            const double rotatedLeft =
                c.left ? hx - 35.0 - beamThickness() / 2.0 : hx + 35.0 - beamThickness() / 2.0;
            // For a beam 40 thick and a hero at x 300 facing right, the rotated bounds begin at
            // 300 + 35 - 20 = 315 and the column covers 380 to 400. Facing left they begin at 245,
            // and the column covers 310 to 330.
            EXPECT_NEAR(r.x, rotatedLeft + 65.0, 0.5);
            EXPECT_EQ(r.width, 20.0);
            EXPECT_NEAR(r.bottom(), hy - 10.0, 0.5);
            EXPECT_NEAR(r.height, beamLength(), 0.5);
        }
        // disparar does nothing while the beam is on, so it is switched off to give the next case
        // a fresh start.
        prota->stopDisparar();
    }
}

TEST_F(ProtaBeamTest, ThePowerUpMakesTheBeamLongerAndThickerButNotTheUpColumn)
{
    prota->activarPowerUp();
    prota->disparar();
    step(2);
    EXPECT_NEAR(prota->disparoBounds.width, beamLength() * 1.6, 0.5);
    EXPECT_NEAR(prota->disparoBounds.height, beamThickness() * 1.4, 0.5);
    scene->up = true;
    step();
    // Turned up, the picture's length becomes the column's height and still grows by 1.6, while
    // the width is fixed at 20 whatever the thickness.
    EXPECT_EQ(prota->disparoBounds.width, 20.0);
    EXPECT_NEAR(prota->disparoBounds.height, beamLength() * 1.6, 0.5);
}

TEST_F(ProtaBeamTest, AHitWithLivesLeftBlinksPushesAwayAndTakesThePowerUp)
{
    // The jar in the HUD goes with the power-up.
    scene->inactiveComponentsCollection.push_back(
        std::make_shared<BoteNubrikaComponent>(scene->prota->posX, 300, *scene, scene->spawnCameraY()));
    auto bote = std::dynamic_pointer_cast<BoteNubrikaComponent>(scene->inactiveComponentsCollection.back());
    prota->disparar();
    step(2);
    // Puts the jar at the centre of its pickup band, 30 pixels above him. A real pickup is needed
    // because activarPowerUp alone would leave no jar in the HUD to lose.
    bote->posY = prota->_container->y() - 30.0 + scene->cameraY();
    bote->posX = prota->_container->x() + scene->cameraX();
    step(2);
    ASSERT_TRUE(prota->powerUp);
    ASSERT_EQ(scene->boteNubrika, bote);
    const auto beforeHit = prota->disparoBounds;

    prota->vidas = 2;
    // The sign gives the direction of the push, so -1 sends him left. Lives, HUD, power-up and jar
    // all change within the call, before any frame runs.
    prota->recibirGolpe(-1);
    EXPECT_EQ(prota->vidas, 1);
    EXPECT_EQ(scene->corazones->corazon(1)->currentFrame(), 0);
    EXPECT_EQ(scene->corazones->corazon(2)->currentFrame(), 1);
    EXPECT_FALSE(prota->powerUp);
    EXPECT_EQ(scene->boteNubrika, nullptr);
    EXPECT_EQ(bote->image()->parent(), nullptr);
    EXPECT_EQ(prota->cntNoMorir, ProtaComponente::MAX_CNT_NO_MORIR);
    EXPECT_TRUE(prota->disparando);
    EXPECT_EQ(timesPlayed(Global::sGolpe), 1);

    // Knocked back to the left until the hit clip ends; input and the beam rectangle wait.
    scene->right = true;
    step();
    EXPECT_EQ(clip(), "_recibirHit");
    EXPECT_NEAR(prota->body->getVelX(), -ProtaComponente::FUERZA_GOLPE, 0.2);
    EXPECT_TRUE(prota->golpeandole());
    // The rectangle keeps its value from before the hit, although he has moved and lost the
    // power-up that stretched it.
    EXPECT_EQ(prota->disparoBounds, beforeHit);
    std::vector<bool> shown;
    for (int i = 0; i < 12; ++i) {
        // Read before the step, so the first entry belongs to the frame already run above.
        shown.push_back(prota->_container->visible());
        step();
    }
    // Shown for one frame after the hit, then hidden and shown in turns of five.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false, false, false, true, true, true, true, true,
                                        false}));
    // By now 73 frames have passed since the hit and the knock-back is over; after 103 the
    // blinking counter has run out too, and he must end up visible.
    step(60);
    EXPECT_FALSE(prota->golpeandole());
    step(30);
    EXPECT_EQ(prota->cntNoMorir, 0);
    EXPECT_TRUE(prota->_container->visible());
}

TEST_F(ProtaBeamTest, TheLastHitKillsEndsTheRunAndTheBeamCannotComeBack)
{
    prota->disparar();
    step(2);
    prota->vidas = 1;
    prota->recibirGolpe(1);
    EXPECT_EQ(prota->vidas, 0);
    EXPECT_TRUE(prota->muriendo());
    EXPECT_EQ(clip(), "_morir");
    EXPECT_FALSE(scene->empezar);
    EXPECT_EQ(Global::currentEstado, Global::GAME_OVER);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(scene->corazones->corazon(i)->currentFrame(), 1);
    }
    // The beam that was on stays shown; a new one cannot start.
    EXPECT_TRUE(prota->disparo()->visible());
    // Without this call the beam would still count as on, and the check below could not tell a
    // refused shot from an old one.
    prota->stopDisparar();
    prota->disparar();
    EXPECT_FALSE(prota->disparando);
    step(30);
    EXPECT_EQ(clip(), "_morir");
}

} // namespace
} // namespace game
