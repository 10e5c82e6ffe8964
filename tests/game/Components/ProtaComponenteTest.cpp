/*
 * Exercises the hero's movement against the real physics world: jumps, one-way platforms, the
 * speed limit, the left screen edge, shooting stance and reset. A test lays out a stage as rows of
 * tile characters, lets the hero settle, then sets the scene's input flags and steps frames as the
 * game loop would. Body positions are in metres at 30 pixels each, while feet() converts to map
 * pixels so that results can be compared with tile rows, 32 pixels high. Tests that run several
 * cases dispose of the stage between them.
 */
#include "game/Components/ProtaComponente.hpp"

#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "game/support/MiniStage.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

// Floor tops at row 15 (map y 480) across the stage.
const std::string FLOOR(60, '=');

// Starts from 16 blank rows with the floor in the last. A row given as 15 replaces the floor, and
// a number above 15 would write past the end.
std::vector<std::string> stageWith(std::vector<std::pair<int, std::string>> rows)
{
    std::vector<std::string> out(16);
    out[15] = FLOOR;
    for (auto& [row, text] : rows) {
        out[static_cast<std::size_t>(row)] = text;
    }
    return out;
}

class ProtaComponenteTest : public test::GameFixture {
protected:
    // Leaves the hero standing still, so the tests can begin from a known clip and a full set of
    // jumps.
    void build(std::vector<std::string> rows, int heroX = 200, int heroY = 475)
    {
        scene = test::buildMiniStage(*this, rows, heroX, heroY);
        prota = scene->prota;
        step(40); // he lands and settles
    }

    // The feet of the hero, map pixels.
    double feet() const { return (prota->body->getPosY() * 30.0 + scene->INIT_CAMERA_Y) + 40.0; }

    std::string clip() const { return prota->currentAnimation()->name(); }

    std::shared_ptr<JuegoScene> scene;
    std::shared_ptr<ProtaComponente> prota;
};

TEST_F(ProtaComponenteTest, OneJumpAndOneAirJumpPerPress)
{
    build(stageWith({}));
    ASSERT_TRUE(prota->puedeSaltar());
    EXPECT_NEAR(feet(), 480.0, 1.0);
    EXPECT_EQ(clip(), "_quieto");

    scene->salto = true;
    step();
    EXPECT_TRUE(prota->saltando());
    EXPECT_EQ(prota->body->getVelY(), ProtaComponente::VEL_SALTO);
    EXPECT_EQ(clip(), "_saltar");
    // Held, it does not repeat.
    step(5);
    // Upward speed is negative and gravity raises it frame by frame. Had the held key jumped
    // again, the value would be back at VEL_SALTO.
    EXPECT_GT(prota->body->getVelY(), ProtaComponente::VEL_SALTO + 5.0);

    scene->salto = false;
    // A frame with the key up is needed before each new press; without it the press counts as held
    // and is ignored.
    step();
    scene->salto = true;
    step();
    // The air jump sets the speed afresh instead of adding to it, and uses up the last jump, so
    // the third press below has no effect.
    EXPECT_EQ(prota->body->getVelY(), ProtaComponente::VEL_SALTO);
    EXPECT_EQ(prota->cntSalto(), 0);

    scene->salto = false;
    step();
    scene->salto = true;
    step();
    EXPECT_NE(prota->body->getVelY(), ProtaComponente::VEL_SALTO);
    EXPECT_EQ(timesPlayed(Global::sSaltar), 2);

    scene->salto = false;
    step(120);
    EXPECT_FALSE(prota->saltando());
    EXPECT_TRUE(prota->puedeSaltar());
    EXPECT_NEAR(feet(), 480.0, 1.0);
}

TEST_F(ProtaComponenteTest, FallingFromALedgeGivesNoJumpUntilLanding)
{
    build(stageWith({}), 200, 300);
    // Put back in the air: 150 pixels above the floor, at rest.
    prota->body->setPos(200, 480 - 150 - 40 - scene->INIT_CAMERA_Y);
    // The feet are 40 pixels below the body's centre, which is why 40 is subtracted above. With
    // the speed cleared, whatever he has afterwards comes from falling.
    prota->body->setLinearVel(0.0, 0.0);
    step(2);
    ASSERT_FALSE(prota->puedeSaltar());
    scene->salto = true;
    step();
    // Leaving the ground without jumping also denies the air jump, so the press changes neither
    // speed nor clip.
    EXPECT_FALSE(prota->saltando());
    EXPECT_GT(prota->body->getVelY(), 0.0);
    EXPECT_EQ(clip(), "_quieto");
    scene->salto = false;
    step(60);
    EXPECT_TRUE(prota->puedeSaltar());
}

struct PlatformCase {
    char tile;
    bool fallsThrough;
};

TEST_F(ProtaComponenteTest, TheDropHopPassesOnlyKindOnePlatforms)
{
    for (const PlatformCase c : {PlatformCase{'-', true}, PlatformCase{'_', false}}) {
        SCOPED_TRACE(c.tile);
        // A one-way platform at row 10 (map y 320) under the hero, the floor below.
        build(stageWith({{10, std::string(20, c.tile)}}), 200, 315);
        ASSERT_NEAR(feet(), 320.0, 1.0);
        scene->down = true;
        scene->salto = true;
        step();
        EXPECT_NEAR(prota->body->getVelY(), ProtaComponente::VEL_SALTO_ABAJO, 1e-5);
        // The hop takes the remaining jumps with it, so he cannot jump again on the way down.
        EXPECT_EQ(prota->cntSalto(), 0);
        EXPECT_EQ(prota->cntSaltandoAbajo, ProtaComponente::MAX_CNT_SALTANDO_ABAJO);
        // Both keys are let go so that the 60 frames show the result of this one hop.
        scene->salto = false;
        scene->down = false;
        step(60);
        // Row 10 is map y 320 and the floor 480: through '-' he ends on the floor, while on '_' he
        // comes back down to where he stood.
        EXPECT_NEAR(feet(), c.fallsThrough ? 480.0 : 320.0, 1.0);
        dispose();
    }
}

TEST_F(ProtaComponenteTest, AJumpPassesUpThroughAOneWayTopAndLandsOnIt)
{
    for (const char tile : {'-', '_'}) {
        SCOPED_TRACE(tile);
        // A one-way top 96 pixels above the floor: within one jump.
        build(stageWith({{12, std::string(20, tile)}}));
        ASSERT_NEAR(feet(), 480.0, 1.0);
        scene->salto = true;
        step();
        scene->salto = false;
        step(80);
        // Row 12 starts at 12 * 32 = 384, so he stands on the platform he jumped up through.
        EXPECT_NEAR(feet(), 384.0, 1.0);
        EXPECT_TRUE(prota->puedeSaltar());
        dispose();
    }
}

TEST_F(ProtaComponenteTest, RunningIsHeldToTheSpeedLimit)
{
    build(stageWith({}));
    scene->right = true;
    // Starts far above the limit, so that a single frame has to cut the speed to exactly MAX_VEL.
    prota->body->setLinearVel(20.0, 0.0);
    step();
    EXPECT_EQ(prota->body->getVelX(), ProtaComponente::MAX_VEL);
    EXPECT_EQ(prota->_container->scaleX(), 1.0);
    EXPECT_EQ(clip(), "_correr");
    step(30);
    EXPECT_LE(prota->body->getVelX(), ProtaComponente::MAX_VEL + 1.0);
    scene->right = false;
    step(20);
    // Exactly zero: after the key is released he comes to a full stop, with no slow drift left
    // over.
    EXPECT_EQ(prota->body->getVelX(), 0.0);
    EXPECT_EQ(clip(), "_quieto");
}

struct EdgeCase {
    bool right;
    double velX;
};

TEST_F(ProtaComponenteTest, HeldAtTheLeftEdgeAPushGivesTenMetresASecond)
{
    for (const EdgeCase c : {EdgeCase{true, 10.0}, EdgeCase{false, -10.0}}) {
        build(stageWith({}));
        // Scrolls the camera until he is about 10 pixels from the left of the screen, which makes
        // the edge hold him at PROTA_MIN_X on the next frame.
        scene->mapa->setCameraX(prota->posX - 10);
        scene->right = c.right;
        scene->left = !c.right;
        step();
        EXPECT_EQ(prota->_container->x(), ProtaComponente::PROTA_MIN_X);
        // The pressed key decides the sign. Pushing left still gives the body a speed of -10,
        // although his place on screen is held.
        EXPECT_NEAR(prota->body->getVelX(), c.velX, 0.2) << c.right;
        dispose();
    }
}

TEST_F(ProtaComponenteTest, ACrusherSideAtTheLeftEdgeKillsAndOtherwiseTheEdgePushes)
{
    for (const bool wall : {true, false}) {
        SCOPED_TRACE(wall);
        // A wall whose left side stands right of the hero, three tiles high on the floor.
        std::string side(60, ' ');
        if (wall) {
            side[8] = '|';
        }
        scene = test::buildMiniStage(*this, stageWith({{12, side}, {13, side}, {14, side}}), 240, 475, true);
        prota = scene->prota;
        scene->right = true;
        // A death clears scene->empezar and ends the loop early; without the wall it runs its full
        // 400 frames.
        for (int i = 0; i < 400 && scene->empezar; ++i) {
            step();
        }
        EXPECT_EQ(scene->empezar, !wall);
        EXPECT_EQ(prota->muriendo(), wall);
        if (wall) {
            EXPECT_EQ(clip(), "_morir");
            EXPECT_EQ(Global::currentEstado, Global::GAME_OVER);
            // Once he is dying the edge no longer holds him, so he may be further left than a
            // living hero can get.
            EXPECT_LT(prota->_container->x(), ProtaComponente::PROTA_MIN_X);
        } else {
            EXPECT_GE(prota->_container->x(), ProtaComponente::PROTA_MIN_X);
        }
        dispose();
    }
}

TEST_F(ProtaComponenteTest, ShootingOnTheGroundTurnsButDoesNotMove)
{
    build(stageWith({}));
    const double x = prota->body->getPosX();
    scene->left = true;
    prota->disparar();
    step(20);
    EXPECT_EQ(prota->_container->scaleX(), -1.0);
    // The tolerance is 0.05 metres, or 1.5 pixels.
    EXPECT_NEAR(prota->body->getPosX(), x, 0.05);
    // The clip is the right-facing one even though he faces left: the direction comes from the
    // container's negative scaleX.
    EXPECT_EQ(clip(), "_dispararDerechaBucle");
    scene->up = true;
    step();
    EXPECT_EQ(clip(), "_dispararArribaBucle");
}

TEST_F(ProtaComponenteTest, ResetBringsBackLivesIdleAndTheStartButKeepsTheFacing)
{
    build(stageWith({}));
    scene->left = true;
    step(5);
    scene->left = false;
    prota->disparar();
    prota->activarPowerUp();
    prota->recibirGolpe(1);
    prota->recibirGolpe(1);
    // No frame runs after this, so the checks below see what reset does by itself. Its arguments
    // are body metres, not pixels.
    prota->reset(6.0, 7.0);
    EXPECT_EQ(prota->vidas, 5);
    EXPECT_FALSE(prota->disparando);
    EXPECT_FALSE(prota->disparo()->visible());
    EXPECT_FALSE(prota->powerUp);
    EXPECT_FALSE(prota->muriendo());
    EXPECT_EQ(clip(), "_quieto");
    EXPECT_EQ(prota->_container->scaleX(), -1.0);
    EXPECT_NEAR(prota->body->getPosX(), 6.0, 1e-5);
    EXPECT_NEAR(prota->body->getPosY(), 7.0, 1e-5);
    EXPECT_EQ(prota->body->getVelX(), 0.0);
}

TEST_F(ProtaComponenteTest, AResetAfterADeathInMidJumpShowsTheIdleClipFromItsFirstFrame)
{
    build(stageWith({}));
    scene->salto = true;
    step(3);
    ASSERT_TRUE(prota->saltando());
    for (int i = 0; i < 5; ++i) {
        // Five calls with no frame between them take all five lives: recibirGolpe itself does not
        // wait for the pause after an earlier hit.
        prota->recibirGolpe(1);
    }
    ASSERT_TRUE(prota->muriendo());
    step(10);
    // Released before the reset, so that a key still held cannot start a new jump in the frames
    // that follow.
    scene->salto = false;
    prota->reset(6.0, 7.0);
    EXPECT_EQ(clip(), "_quieto");
    // The frames after it, the hero still in the air, keep the idle clip.
    for (int frame = 0; frame < 3; ++frame) {
        // He is in the air at the new position, where a jump state left over from before the death
        // would bring the jumping clip back.
        step();
        EXPECT_EQ(clip(), "_quieto") << frame;
    }
}

} // namespace
} // namespace game
