#include "game/Components/ProtaComponente.hpp"
#include "game/Components/TextoMaquina.hpp"
#include "game/ControlBtnDisparar.hpp"
#include "game/ControlBtnSaltar.hpp"
#include "game/ControlClasico.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchEvent.hpp"

#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

// Stage 1's intro: the start, the two typed texts, the taps and keys, the close.
class BocadilloTest : public test::GameFixture {
protected:
    void SetUp() override
    {
        scene = buildStage(1);
        prota = scene->prota;
        step(10);
    }

    void key(std::uint32_t code)
    {
        harness().keyDown(code);
        step();
        harness().keyUp(code);
        step();
    }

    // A tap on the bubble, in stage points.
    void tapBubble()
    {
        const platform::Point at{prota->_container->x() + 100.0, prota->_container->y() - 120.0};
        harness().touchBegin(1, at);
        step();
        harness().touchEnd(1, at);
        step();
    }

    std::shared_ptr<JuegoScene> scene;
    std::shared_ptr<ProtaComponente> prota;
};

TEST_F(BocadilloTest, StageOneWaitsForTheFirstInputWithTheBubbleReady)
{
    EXPECT_EQ(Global::currentEstado, Global::INSTRUCCIONES_1);
    EXPECT_FALSE(scene->empezar);
    EXPECT_TRUE(prota->bocataActivo);
    EXPECT_EQ(prota->bocadillo()->parent(), nullptr);
    EXPECT_EQ(scene->cameraX(), 0);
    EXPECT_EQ(scene->control, nullptr);
}

TEST_F(BocadilloTest, TheTwoTextsThenTheCloseThroughKeysAndTaps)
{
    key(platform::Keyboard::SPACE);
    EXPECT_TRUE(scene->empezar);
    EXPECT_TRUE(scene->viendoBocata);
    EXPECT_EQ(Global::currentEstado, Global::BOCADILLO);
    EXPECT_EQ(prota->bocadillo()->parent(), prota->_container);
    step(30);
    EXPECT_FALSE(scene->control->visible());
    const auto& first = *prota->textoMaquina();
    EXPECT_GT(first.currentLetra(), 0u);
    EXPECT_FALSE(first.finalized);

    // A tap while typing shows the text whole and does not go on.
    tapBubble();
    EXPECT_TRUE(first.finalized);
    EXPECT_EQ(first._mcTexto->text(), std::string(Global::textoBocadillo));
    EXPECT_EQ(prota->textoMaquina2(), nullptr);

    // The next tap goes on: the first text fades for 0.5 s, taps are ignored meanwhile.
    tapBubble();
    ASSERT_NE(prota->textoMaquina2(), nullptr);
    EXPECT_EQ(prota->numBocata, 1);
    tapBubble();
    EXPECT_EQ(prota->numBocata, 1);
    EXPECT_EQ(prota->textoMaquina2()->currentLetra(), 0u);
    step(30);
    EXPECT_EQ(prota->numBocata, 2);
    step(20);
    EXPECT_GT(prota->textoMaquina2()->currentLetra(), 0u);

    // A key finishes the second text: the controls come back, the scroll waits for the next input.
    key(platform::Keyboard::F);
    EXPECT_TRUE(prota->textoMaquina2()->finalized);
    EXPECT_FALSE(scene->viendoBocata);
    EXPECT_TRUE(prota->bocataActivo);
    step(40);
    EXPECT_EQ(scene->control->alpha(), 1.0);
    EXPECT_EQ(scene->cameraX(), 0);

    key(platform::Keyboard::RIGHT);
    EXPECT_FALSE(prota->bocataActivo);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
    EXPECT_EQ(scene->VEL_SCROLL, 2.0);
    EXPECT_GT(scene->cameraX(), 0);
    // Monsters and drops now in front of the hero, the HUD on top.
    EXPECT_GT(scene->getChildIndex(*scene->containerEnemigos), scene->getChildIndex(*scene->containerProta));
    EXPECT_EQ(scene->getChildIndex(*scene->containerGUI), scene->numChildren() - 1);
    EXPECT_FALSE(scene->puedePausa);
    step(31);
    EXPECT_TRUE(scene->puedePausa);
    EXPECT_EQ(prota->bocadillo()->parent(), nullptr);
}

TEST_F(BocadilloTest, AKeyDuringTheFadeBetweenTheTextsFinishesTheSecond)
{
    key(platform::Keyboard::D);
    key(platform::Keyboard::D);
    key(platform::Keyboard::D);
    ASSERT_NE(prota->textoMaquina2(), nullptr);
    EXPECT_EQ(prota->numBocata, 1);
    key(platform::Keyboard::D);
    EXPECT_TRUE(prota->textoMaquina2()->finalized);
    EXPECT_FALSE(scene->viendoBocata);
    step(40);
    EXPECT_EQ(prota->numBocata, 2);
    EXPECT_EQ(prota->textoMaquina2()->_mcTexto->text(), std::string(Global::textoBocadillo2));
    // Touch input now closes the bubble.
    scene->control->joystick()->setX(scene->control->CENTER_X_JOYSTICK + scene->control->radius);
    scene->cntContoles = 0;
    step();
    EXPECT_FALSE(prota->bocataActivo);
    EXPECT_TRUE(scene->right);
}

TEST_F(BocadilloTest, ABubbleClosedDuringTheFadeBetweenTheTextsStaysDeafToTouches)
{
    key(platform::Keyboard::D);
    key(platform::Keyboard::D);
    key(platform::Keyboard::D);
    ASSERT_NE(prota->textoMaquina2(), nullptr);
    key(platform::Keyboard::D);
    ASSERT_FALSE(scene->viendoBocata);
    key(platform::Keyboard::D);
    ASSERT_FALSE(prota->bocataActivo);
    EXPECT_EQ(prota->numBocata, 1) << "still fading";
    EXPECT_FALSE(prota->_container->hasEventListener(platform::TouchEvent::TOUCH));

    // The first text's fade ends after the close: the bubble does not listen again.
    step(40);
    EXPECT_FALSE(prota->_container->hasEventListener(platform::TouchEvent::TOUCH));
    EXPECT_EQ(prota->bocadillo()->parent(), nullptr);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
}

} // namespace
} // namespace game
