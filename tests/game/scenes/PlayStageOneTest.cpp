// Stage 1 played from its start through the intro bubble to the scroll, by keys, as a player
// would; screenshots of the start, the bubble and the hero running and shooting are saved for a
// person to look at.
#include "game/Components/ProtaComponente.hpp"
#include "game/Components/TextoMaquina.hpp"
#include "game/ControlClasico.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

using platform::Keyboard;

class PlayStageOneTest : public test::GameFixture {
protected:
    void press(std::uint32_t code)
    {
        harness().keyDown(code);
        step();
        harness().keyUp(code);
        step();
    }
};

TEST_F(PlayStageOneTest, FromTheStartThroughTheBubbleToRunningAndJumping)
{
    const auto scene = buildStage(1);
    step(20);
    harness().savePng(screenshotPath("play_stage1_start.png"));
    EXPECT_EQ(Global::currentEstado, Global::INSTRUCCIONES_1);

    // Any key starts the run and the bubble types its first text.
    press(Keyboard::SPACE);
    step(100);
    harness().savePng(screenshotPath("play_stage1_bubble.png"));
    const auto& prota = *scene->prota;
    EXPECT_EQ(Global::currentEstado, Global::BOCADILLO);
    EXPECT_GT(prota.textoMaquina()->currentLetra(), 40u);

    press(Keyboard::SPACE); // the first text whole
    press(Keyboard::SPACE); // on to the second
    step(40);
    press(Keyboard::SPACE); // the second text whole
    EXPECT_FALSE(scene->viendoBocata);
    EXPECT_EQ(scene->cameraX(), 0);
    harness().savePng(screenshotPath("play_stage1_bubble_second.png"));

    // Running right closes the bubble and the stage scrolls.
    harness().keyDown(Keyboard::RIGHT);
    step();
    EXPECT_FALSE(prota.bocataActivo);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
    const int startX = prota.posX;
    for (int second = 0; second < 5; ++second) {
        harness().keyDown(Keyboard::D);
        step(8);
        harness().keyUp(Keyboard::D);
        step(52);
    }
    // Held at the right edge; a moment without running lets the scroll bring him back into view.
    harness().keyUp(Keyboard::RIGHT);
    step(90);
    harness().keyDown(Keyboard::RIGHT);
    harness().keyDown(Keyboard::F);
    step(20);
    harness().savePng(screenshotPath("play_stage1_running_shooting.png"));
    EXPECT_TRUE(prota.disparando);
    harness().keyUp(Keyboard::F);
    harness().keyUp(Keyboard::RIGHT);
    step();

    EXPECT_TRUE(scene->empezar);
    EXPECT_FALSE(prota.muriendo());
    // The stage's first rats may have struck him on the way.
    EXPECT_GT(prota.vidas, 0);
    EXPECT_GE(scene->cameraX(), 2 * 320);
    EXPECT_GT(prota.posX, startX + 600);
    EXPECT_GE(timesPlayed(Global::sSaltar), 5);
    EXPECT_TRUE(scene->puedePausa);
    // Pausing works now that the bubble has gone.
    press(Keyboard::SPACE);
    EXPECT_TRUE(scene->pausa);
}

} // namespace
} // namespace game
