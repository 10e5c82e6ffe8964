// The play scene in the running app: its start overlay, pause button and the three overlays it
// shows, and the progress record it writes.
#include "game/Components/ProtaComponente.hpp"
#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/app/AppFixture.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/FinNivel.hpp"
#include "game/screens/GameOver.hpp"
#include "game/screens/Pausa.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/core/Event.hpp"
#include "platform/vector/MovieClip.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/TextField.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

class JuegoSceneScreensTest : public test::AppFixture {
protected:
    // Locks the weak global handle and throws when it has expired, so a test without a play scene
    // ends with a clear error instead of a null dereference. The caller's copy also keeps the
    // scene alive while the test goes on checking it.
    std::shared_ptr<JuegoScene> scene()
    {
        const auto s = Global::juegoScene.lock();
        if (!s) {
            throw std::logic_error("no play scene");
        }
        return s;
    }

    // Reads the record from disk afresh on each call, so it shows what was really written and not
    // what the game holds in memory. A missing file or a missing "info" entry throws and fails the
    // test.
    nlohmann::json stored() const
    {
        std::ifstream in(_dir.path() / "records" / "zado_rizazevi_1_1.json");
        return nlohmann::json::parse(in).at("info");
    }
};

TEST_F(JuegoSceneScreensTest, StageOneWaitsUnderItsStartOverlayUntilItIsClicked)
{
    start();
    playStage(1);
    auto s = scene();
    ASSERT_NE(s->btnEmpezar, nullptr);
    EXPECT_EQ(s->btnEmpezar->parent(), _main.get());
    EXPECT_EQ(s->btnEmpezar->x(), 400.0);
    EXPECT_EQ(s->btnEmpezar->y(), 300.0);
    EXPECT_EQ(Global::currentEstado, Global::INSTRUCCIONES_1);
    click(s->btnEmpezar);
    EXPECT_TRUE(s->empezar);
    EXPECT_EQ(Global::currentEstado, Global::BOCADILLO);
    EXPECT_EQ(s->btnEmpezar, nullptr);
    screenshot("scene_stage1_bubble_in_app");
}

TEST_F(JuegoSceneScreensTest, ThePauseButtonShowsAndHidesThePauseOverlay)
{
    start();
    playStage(2);
    auto s = scene();
    ASSERT_NE(s->btnPause, nullptr);
    EXPECT_EQ(s->btnPause->parent(), &_layer->stage());
    EXPECT_EQ(s->btnPause->x(), 800.0);
    EXPECT_EQ(s->btnPause->y(), 10.0);
    step(10);
    click(s->btnPause);
    EXPECT_TRUE(s->pausa);
    EXPECT_EQ(Global::currentEstado, Global::PAUSE);
    // The global handle must lead to the very object the scene owns, not to a second overlay.
    EXPECT_EQ(Global::pausa.lock(), s->pausaScreen);
    EXPECT_EQ(s->pausaScreen->parent(), _main.get());
    screenshot("scene_paused");
    // The pause overlay covers the button: its resume button resumes.
    s->quitarPausa();
    EXPECT_FALSE(s->pausa);
    // The scene keeps the overlay object after resuming, so a null parent, not a null pointer, is
    // the sign that it is hidden.
    EXPECT_EQ(s->pausaScreen->parent(), nullptr);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
}

TEST_F(JuegoSceneScreensTest, GameOverRetryAndTheStageEndShowTheirOverlays)
{
    start();
    playStage(2);
    auto s = scene();
    EXPECT_EQ(stored().at("guardadoEscenario"), 2) << "the stage start writes the continue point";
    step(10);
    s->doGameOver();
    EXPECT_TRUE(s->gameOver->added);
    EXPECT_EQ(Global::currentEstado, Global::GAME_OVER);
    // Only the latest event is compared, so those reported earlier in the test do not matter.
    EXPECT_EQ(takeEvents().back(), "MUERTE ESCENARIO 2");
    s->resetLevel();
    EXPECT_FALSE(s->gameOver->added);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);

    JuegoScene::_puntos = 1500;
    s->addFinEscenario();
    step(125);
    EXPECT_TRUE(s->finScreen->added);
    EXPECT_EQ(Global::currentEstado, Global::FIN_PANTALLA);
    EXPECT_TRUE(s->fin);
    // Finishing stage 2 unlocks the second template, the flag that the menu's templates window
    // reads.
    EXPECT_TRUE(Global::plantilla2);
    screenshot("scene_stage_end");
}

TEST_F(JuegoSceneScreensTest, TheOverlaysFollowTheScreensSize)
{
    start();
    playStage(2);
    auto s = scene();
    // The size is set by hand and onResize() called directly, with no window involved. Against the
    // 800 by 600 layout the factors are 1280 / 800 = 1.6 and 720 / 600 = 1.2, the centre is 640,
    // 360, and the pause button's x goes from 800 to 1280.
    Global::resolution = {1280.0, 720.0};
    s->onResize();
    EXPECT_EQ(s->gameOver->scaleX(), 1.6);
    EXPECT_EQ(s->gameOver->scaleY(), 1.2);
    EXPECT_EQ(s->finScreen->x(), 640.0);
    EXPECT_EQ(s->pausaScreen->y(), 360.0);
    EXPECT_EQ(s->btnPause->x(), 1280.0);
    // The button is scaled by the same factors, 50 * 1.6 = 80 and 52 * 1.2 = 62.4. The products
    // need not be exact in floating point, hence the tolerance.
    EXPECT_NEAR(s->btnPause->width(), 80.0, 1e-9);
    EXPECT_NEAR(s->btnPause->height(), 62.4, 1e-9);
}

TEST_F(JuegoSceneScreensTest, LosingTheFocusLetsGoOfTheInput)
{
    start();
    playStage(2);
    auto s = scene();
    step(5);
    // Both inputs are set on the objects and not by keys, so no key release can be what clears
    // them below.
    s->right = true;
    s->prota->disparar();
    platform::Event deactivate{std::string(platform::Event::DEACTIVATE)};
    _harness.runtime().application().dispatchEvent(deactivate);
    EXPECT_FALSE(s->right);
    EXPECT_FALSE(s->prota->disparando);
    // The app pauses play on its own.
    EXPECT_TRUE(s->pausa);
}

TEST_F(JuegoSceneScreensTest, TheTeardownTakesThePauseButtonOff)
{
    start();
    playStage(2);
    auto s = scene();
    // The button is a child of the stage and not of the scene, so taking the scene away does not
    // by itself remove it. The copy keeps it alive for the check, whatever the scene does with its
    // own pointer.
    const auto button = s->btnPause;
    root().showScene(nullptr);
    EXPECT_EQ(button->parent(), nullptr);
}

} // namespace
} // namespace game
