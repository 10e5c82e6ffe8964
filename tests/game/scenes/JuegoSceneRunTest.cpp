/*
 * Follows runs of a stage from start to pause, stage end, game over, retry and teardown. The tests
 * act through clicks, keys and the scene's own calls, then compare its flags empezar, pausa and
 * fin with Global's state, the component lists and the music. Stage 1 has to be started and its
 * intro texts closed, while stage 2 runs at once. Delays are crossed by stepping frames, sixty to
 * the second, so a two second delay falls between the 118th and the 122nd frame.
 */
#include "doubles/services/RecordingAnalyticsTracker.hpp"
#include "game/Components/BoteNubrikaComponent.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/ControlClasico.hpp"
#include "game/Corazones.hpp"
#include "game/GUIPuntos.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/FakeComponent.hpp"
#include "game/support/GameFixture.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

class JuegoSceneRunTest : public test::GameFixture {
protected:
    // A full press with a frame after the key-down and another after the release. Without the
    // release the next press of the same key would count as held, and space would not act a second
    // time.
    void key(std::uint32_t code)
    {
        harness().keyDown(code);
        step();
        harness().keyUp(code);
        step();
    }
};

TEST_F(JuegoSceneRunTest, ThePauseButtonIsRefusedOutsideTheRunAndFromTheBossDeathOn)
{
    auto scene = buildStage(1);
    scene->onClick("btnPause");
    EXPECT_FALSE(scene->pausa) << "before the tap";
    key(platform::Keyboard::SPACE);
    ASSERT_TRUE(scene->empezar);
    scene->onClick("btnPause");
    EXPECT_FALSE(scene->pausa) << "during the intro texts";
    EXPECT_EQ(Global::currentEstado, Global::BOCADILLO);

    auto stage2 = buildStage(2);
    stage2->muertoMonstruo = true;
    stage2->onClick("btnPause");
    EXPECT_FALSE(stage2->pausa) << "after the boss's death";
    // Lifted again before the game over, so that each refusal has a single cause.
    stage2->muertoMonstruo = false;
    stage2->doGameOver();
    stage2->onClick("btnPause");
    EXPECT_FALSE(stage2->pausa) << "after a game over";
    // The retry puts the stage back into a run, the one state here in which the button works.
    stage2->resetLevel();
    stage2->onClick("btnPause");
    EXPECT_TRUE(stage2->pausa) << "during a run";
    EXPECT_EQ(Global::currentEstado, Global::PAUSE);
    EXPECT_TRUE(Global::juggler().isPaused());
    stage2->onClick("btnPause");
    EXPECT_FALSE(stage2->pausa);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
    EXPECT_FALSE(Global::juggler().isPaused());
}

TEST_F(JuegoSceneRunTest, TheRunStartsOnce)
{
    auto scene = buildStage(1);
    scene->onClick("btnEmpezar");
    const auto control = scene->control;
    // A second start must do nothing: the control is still the same object and the GUI has gained
    // no child.
    scene->pulsarEmpezar();
    EXPECT_EQ(scene->control, control);
    EXPECT_EQ(scene->containerGUI->numChildren(), 3);
}

TEST_F(JuegoSceneRunTest, SpacePausesAndResumesAndTheTweensRunOnMeanwhile)
{
    auto scene = buildStage(2);
    step(5);
    key(platform::Keyboard::SPACE);
    EXPECT_TRUE(scene->pausa);
    // The wall clock runs on while paused: the stage-end delay counts.
    scene->addFinEscenario();
    // 125 frames are just over the two seconds of the stage end, and all of them pass while the
    // scene is paused.
    step(125);
    EXPECT_TRUE(scene->fin);
    EXPECT_FALSE(scene->empezar);
    key(platform::Keyboard::SPACE);
    // The run is over: space no longer acts on the pause.
    EXPECT_TRUE(scene->pausa);
}

TEST_F(JuegoSceneRunTest, TheStageEndComesTwoSecondsLaterAndStopsTheWorld)
{
    auto scene = buildStage(2);
    step(40);
    // The beam and the right flag are turned on so that the stage end has something to stop.
    scene->prota->disparar();
    scene->right = true;
    scene->addFinEscenario();
    step(118);
    EXPECT_FALSE(scene->fin);
    step(4);
    EXPECT_TRUE(scene->fin);
    EXPECT_FALSE(scene->empezar);
    EXPECT_EQ(Global::currentEstado, Global::FIN_PANTALLA);
    EXPECT_EQ(timesPlayed(Global::sGanar), 1);
    EXPECT_FALSE(scene->right);
    EXPECT_EQ(scene->prota->currentAnimation()->name(), "_quieto");
    EXPECT_EQ(scene->prota->body->getVelX(), 0.0);
    const double y = scene->prota->body->getPosY();
    const double x = scene->prota->_container->x();
    // Moving the camera 100 pixels back shifts the hero 100 pixels to the right on screen,
    // although his body stands still.
    scene->mapa->setCameraX(scene->cameraX() - 100);
    step(10);
    EXPECT_EQ(scene->prota->body->getPosY(), y);
    // The hero's update still runs: his display follows the camera.
    EXPECT_NEAR(scene->prota->_container->x(), x + 100.0, 1.0);
    // A key no longer starts anything.
    key(platform::Keyboard::D);
    EXPECT_FALSE(scene->empezar);
}

TEST_F(JuegoSceneRunTest, ARetryStartsTheStageAgainFromTheMap)
{
    auto scene = buildStage(2);
    // Taken before any frame runs, because enemies leave the dormant list as the run wakes them.
    const std::size_t dormantAtStart = scene->inactiveComponentsCollection.size();
    const int records = static_cast<int>(_tracker->records().size());
    step(120);
    // A lost run: points, a drop, a thrown minion, a hit, the jar on the HUD, the boss zone.
    auto log = std::make_shared<std::vector<std::string>>();
    scene->lanzadosComponentCollection.push_back(std::make_shared<test::FakeComponent>("thrown", log));
    scene->componentsCollection.push_back(std::make_shared<test::FakeComponent>("active", log));
    scene->addPuntos(300, 100, 100);
    scene->addMoneda(1, 500, 300);
    auto jar = std::make_shared<BoteNubrikaComponent>(0, 0, *scene, 0);
    scene->prota->activarPowerUp();
    scene->ponerBoteNubrika(jar);
    scene->prota->recibirGolpe(1);
    // The power-up and the jar are set once more after the hit, so that the retry finds both in
    // place whatever the hit did to them.
    scene->prota->activarPowerUp();
    scene->ponerBoteNubrika(jar);
    scene->llegadoFinal = true;
    // A volume as a broken-off fade might leave it; the retry has to restore the full one.
    Global::sMusica2->setVolume(0.1);
    scene->doGameOver();
    step(30);

    scene->resetLevel();
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
    EXPECT_TRUE(scene->empezar);
    EXPECT_EQ(scene->cameraX(), 0);
    EXPECT_FALSE(scene->llegadoFinal);
    EXPECT_EQ(scene->VEL_SCROLL, 2.0);
    EXPECT_EQ(JuegoScene::_puntos, 0);
    EXPECT_EQ(scene->guiPuntos->textField()->text(), "PUNTOS: 0");
    EXPECT_EQ(scene->prota->vidas, 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(scene->corazones->corazon(i)->currentFrame(), 0);
    }
    EXPECT_FALSE(scene->prota->powerUp);
    EXPECT_EQ(scene->boteNubrika, nullptr);
    EXPECT_EQ(jar->image()->parent(), nullptr);
    EXPECT_EQ(scene->componentsCollection.size(), 1u);
    EXPECT_EQ(scene->componentsCollection.front(), scene->prota);
    EXPECT_TRUE(scene->lanzadosComponentCollection.empty());
    EXPECT_EQ(scene->inactiveComponentsCollection.size(), dormantAtStart);
    // Fakes are told to leave, not just dropped from their lists, and the active list is emptied
    // before the thrown one.
    EXPECT_EQ(*log, (std::vector<std::string>{"remove active", "remove thrown"}));
    EXPECT_NEAR(scene->prota->body->getPosX(), scene->initBodyProtaX, 1e-5);
    EXPECT_EQ(scene->initProtaY, scene->initBodyProtaY);
    EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica2);
    EXPECT_EQ(Global::sMusica2->volume(), Global::VOLUMEN_MUSICA2);
    // The retry reports the stage start exactly once.
    EXPECT_EQ(static_cast<int>(_tracker->records().size()), records + 1);
    EXPECT_EQ(_tracker->records().back().page, "INICIO_ESCENARIO_2/ANDROID");
    step(60);
    // Sixty frames at the restored speed of 2 pixels make 120, so the scroll starts with the first
    // frame.
    EXPECT_EQ(scene->cameraX(), 120);
}

TEST_F(JuegoSceneRunTest, ARetryAfterTheBossDeathStartsAWholeNewRun)
{
    auto scene = buildStage(2);
    step(10);
    // The boss has died and called the stage end; the hero falls before it comes.
    scene->muertoMonstruo = true;
    scene->addFinEscenario();
    step(30);
    scene->doGameOver();
    scene->resetLevel();
    // With the 30 frames before, 180 have passed since addFinEscenario, well over the 120 of its
    // delay. A stage end left pending by the lost run would have stopped the new one by now.
    step(150);
    EXPECT_FALSE(scene->fin);
    EXPECT_TRUE(scene->empezar);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
    EXPECT_EQ(timesPlayed(Global::sGanar), 0);
    scene->onClick("btnPause");
    EXPECT_TRUE(scene->pausa);

    // The stage end came before the retry: the new run's world steps again.
    scene->onClick("btnPause");
    scene->addFinEscenario();
    step(125);
    ASSERT_TRUE(scene->fin);
    scene->resetLevel();
    const double y = scene->prota->body->getPosY();
    step(5);
    // The body moves again, which it could not do if the retry had left fin set.
    EXPECT_NE(scene->prota->body->getPosY(), y);
}

TEST_F(JuegoSceneRunTest, ARetryOnStageOneScrollsAtOnceWithoutTheBubble)
{
    auto scene = buildStage(1);
    // The start, the first text whole, on to the second, the second whole, then the close.
    for (int press = 0; press < 3; ++press) {
        key(platform::Keyboard::SPACE);
    }
    // Gives the second text time to finish before the press that closes it.
    step(40);
    key(platform::Keyboard::SPACE);
    ASSERT_FALSE(scene->viendoBocata);
    key(platform::Keyboard::SPACE);
    ASSERT_FALSE(scene->prota->bocataActivo);
    step(40);
    ASSERT_EQ(scene->prota->bocadillo()->parent(), nullptr);

    scene->doGameOver();
    scene->resetLevel();
    // Ten frames at 2 pixels give the 20 expected below, so the retry waits neither for a tap nor
    // for the texts.
    step(10);
    EXPECT_EQ(scene->cameraX(), 20);
    EXPECT_FALSE(scene->prota->bocataActivo) << "the intro bubble does not come back";
    EXPECT_EQ(scene->prota->bocadillo()->parent(), nullptr);
    EXPECT_FALSE(scene->viendoBocata);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
}

TEST_F(JuegoSceneRunTest, TheBossMusicCrossFadesIn)
{
    auto scene = buildStage(2);
    scene->ponerMusicaMonstruo();
    // The checks fall within two fades, one after the other: at frame 21 the stage music is
    // sinking, at 43 the boss music has taken over and is still rising, at 86 it has its full
    // volume.
    step(21);
    EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica2);
    EXPECT_LT(Global::sMusica2->volume(), Global::VOLUMEN_MUSICA2);
    step(22);
    EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica3);
    // The stage music is set back for its next use.
    EXPECT_EQ(Global::sMusica2->volume(), Global::VOLUMEN_MUSICA2);
    EXPECT_LT(Global::sMusica3->volume(), Global::VOLUMEN_MUSICA3);
    step(43);
    EXPECT_NEAR(Global::sMusica3->volume(), Global::VOLUMEN_MUSICA3, 1e-9);
}

TEST_F(JuegoSceneRunTest, TheTeardownReleasesEverythingAndCancelsWhatWasScheduled)
{
    auto scene = buildStage(2);
    step(10);
    auto log = std::make_shared<std::vector<std::string>>();
    scene->inactiveComponentsCollection.push_back(std::make_shared<test::FakeComponent>("dormant", log));
    scene->addFinEscenario();
    scene->ponerMusicaMonstruo();
    // Kept here because the teardown takes the control out of the display tree, and its missing
    // parent is checked afterwards.
    const auto control = scene->control;
    // The test's own pointer keeps the scene object alive past this call, so its emptied members
    // can still be read.
    dispose();
    EXPECT_EQ(*log, (std::vector<std::string>{"remove dormant"}));
    EXPECT_TRUE(scene->inactiveComponentsCollection.empty());
    EXPECT_TRUE(scene->componentsInfo.empty());
    EXPECT_EQ(scene->pWorld, nullptr);
    EXPECT_EQ(scene->mapa, nullptr);
    EXPECT_EQ(control->parent(), nullptr);
    EXPECT_EQ(scene->logoNubrika->parent(), nullptr);
    EXPECT_EQ(scene->prota->_container, nullptr);
    // Neither the stage end nor the boss music comes after the scene has gone.
    step(150);
    EXPECT_FALSE(scene->fin);
    EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica2);
    // Keys reach it no more.
    harness().keyDown(platform::Keyboard::LEFT);
    step();
    EXPECT_FALSE(scene->left);
}

} // namespace
} // namespace game
