#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/LoaderAssets.hpp"
#include "game/Main.hpp"
#include "game/app/AppFixture.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/Botones.hpp"
#include "game/screens/FinNivel.hpp"
#include "game/screens/GameOver.hpp"
#include "game/screens/Menu.hpp"
#include "game/screens/Pausa.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/vector/MovieClip.hpp"
#include "platform/vector/VectorAlert.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace game::test {
namespace {

using platform::Keyboard;

class EndToEndTest : public AppFixture {
protected:
    EndToEndTest() : AppFixture(1024, 768) {}

    // A frame as the player sees it: saved when TOVI_SCREENSHOTS names a folder; its number of
    // distinct colours tells a drawn screen from an empty one.
    std::size_t capture(const std::string& name)
    {
        if (std::getenv("TOVI_SCREENSHOTS") != nullptr) {
            screenshot(name);
        }
        const auto pixels = _harness.pixels();
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i < pixels.size(); i += 7) {
            colours.insert(pixels[i]);
        }
        return colours.size();
    }
    std::vector<std::uint32_t> frame() { return _harness.pixels(); }
};

TEST_F(EndToEndTest, FromTheMenuIntoStageOneThroughTheStartOverlayAndTheBubble)
{
    start();
    step(2);
    EXPECT_GT(capture("menu"), 50u);
    click(menuClip("botones.btnJugar"));
    // The loading clip covers the switch.
    EXPECT_NE(root().loader->stage(), nullptr);
    EXPECT_GT(capture("loader"), 2u);
    step();
    ASSERT_TRUE(root().mCurrentScene);
    EXPECT_EQ(Global::currentEstado, Global::INSTRUCCIONES_1);
    step(30);
    capture("stage1-start");

    // Any key starts the run: the hero's story comes first.
    press(Keyboard::RIGHT);
    EXPECT_EQ(Global::currentEstado, Global::BOCADILLO);
    // Keys hurry each paragraph, go on to the next, then close the bubble.
    for (int i = 0; i < 12 && Global::currentEstado == Global::BOCADILLO; ++i) {
        step(40);
        if (i == 1) {
            capture("stage1-bubble");
        }
        press(Keyboard::F);
    }
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
    step(60);
    EXPECT_GT(capture("stage1-playing"), 20u);

    // The space key pauses once the bubble has faded, and resumes.
    press(Keyboard::SPACE);
    EXPECT_EQ(Global::currentEstado, Global::PAUSE);
    press(Keyboard::SPACE);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
}

// Every page of the menu and every overlay, drawn as the player sees them over a 4:3 screen.
TEST_F(EndToEndTest, EveryScreenIsDrawn)
{
    // The vector layer's own dialog, as the player sees it.
    _alert.reset();
    start();
    Global::plantilla1 = true;
    Global::plantilla3 = true;
    step();
    const auto mainPage = frame();

    Global::guardadoEscenario = 2;
    click(menuClip("botones.btnJugar"));
    step();
    EXPECT_NE(frame(), mainPage) << "the continue box shows";
    capture("menu-continue");
    click(menuClip("continuar.btnEmpezar"));
    step(2);
    Global::game.lock()->showScene(nullptr);
    menu().addToScene();
    step();

    click(menuClip("botones.btnInstrucciones"));
    std::vector<std::vector<std::uint32_t>> pages;
    for (int page = 1; page <= 3; ++page) {
        step();
        capture("menu-instructions-" + std::to_string(page));
        pages.push_back(frame());
        if (page < 3) {
            click(menuClip("instrucciones.ventana.flechaDerecha"));
        }
    }
    EXPECT_NE(pages[0], pages[1]);
    EXPECT_NE(pages[1], pages[2]);
    press(Keyboard::BACK);

    click(menuClip("botones.btnExtras"));
    step();
    capture("menu-templates");
    click(menuClip("plantillas.ventana.btnDescargar3"));
    step();
    capture("menu-saving");
    step(2);
    ASSERT_TRUE(_layer->alert().isOpen());
    step();
    capture("menu-saved-alert");
    press(Keyboard::ENTER);
    EXPECT_FALSE(_layer->alert().isOpen());
    step();
    EXPECT_EQ(Global::currentEstado, Global::PLANTILLAS);
    press(Keyboard::BACK);

    // The overlays over stage 2.
    playStage(2);
    step(30);
    auto scene = Global::juegoScene.lock();
    ASSERT_TRUE(scene);
    const auto place = [](platform::vector::MovieClip& overlay) {
        overlay.setScaleX(Global::resolution.x / 800.0);
        overlay.setScaleY(Global::resolution.y / 600.0);
        overlay.setX(Global::resolution.x / 2.0);
        overlay.setY(Global::resolution.y / 2.0);
    };
    const auto playing = frame();
    auto pausa = std::make_shared<Pausa>(*scene);
    place(*pausa);
    pausa->addToScene();
    step();
    EXPECT_NE(frame(), playing);
    capture("overlay-pause");
    pausa->removeFromScene();

    auto over = std::make_shared<GameOver>(*scene);
    place(*over);
    over->addToScene();
    step();
    capture("overlay-gameover");
    over->removeFromScene();

    JuegoScene::_puntos = 12300;
    auto fin = std::make_shared<FinNivel>(*scene);
    place(*fin);
    Global::numPantalla = 3;
    fin->addToScene();
    fin->setPuntos(JuegoScene::_puntos);
    step();
    capture("overlay-stage-end");
    click(Botones::find(*fin, "btnSeguir"));
    step();
    capture("overlay-game-end");
    EXPECT_EQ(fin->currentFrame(), 2);
}

} // namespace
} // namespace game::test
