// The play scene's side of the screens of the vector layer: the three overlays (pause, game over,
// stage end), the pause button, stage 1's start overlay and the progress record; and the app's
// deactivation and the keyboard focus.
//
// The screens need the running app (Global::main: the clip library, the record store). A scene
// built without it (tests and benchmarks of the scene alone) does without them: nothing is drawn in
// the vector layer, nothing is saved, and the game-over and stage-end overlays' "shown" flags and
// the states they set are kept here.
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/Botones.hpp"
#include "game/screens/FinNivel.hpp"
#include "game/screens/GameOver.hpp"
#include "game/screens/Pausa.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/core/Event.hpp"
#include "platform/vector/MovieClip.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/TextField.hpp"

#include <string_view>

namespace game {

namespace {

bool hayApp()
{
    return !Global::main.expired();
}

// Lays a clip drawn for 800 × 600 about its centre over the whole screen.
void cubrirPantalla(platform::vector::DisplayObject& clip)
{
    clip.setScaleX(Global::resolution.x / 800.0);
    clip.setScaleY(Global::resolution.y / 600.0);
    clip.setX(Global::resolution.x / 2.0);
    clip.setY(Global::resolution.y / 2.0);
}

} // namespace

void JuegoScene::crearPantallas()
{
    if (!hayApp()) {
        return;
    }
    gameOver = std::make_shared<GameOver>(*this);
    pausaScreen = std::make_shared<Pausa>(*this);
    finScreen = std::make_shared<FinNivel>(*this);
}

void JuegoScene::layoutPantallas()
{
    if (btnEmpezar) {
        cubrirPantalla(*btnEmpezar);
    }
    if (gameOver) {
        cubrirPantalla(*gameOver);
    }
    if (pausaScreen) {
        cubrirPantalla(*pausaScreen);
    }
    if (finScreen) {
        cubrirPantalla(*finScreen);
    }
    if (btnPause) {
        // The clip's art lies left of its origin: the origin goes to the screen's right edge.
        btnPause->setWidth(50.0 * Global::resolution.x / 800.0);
        btnPause->setHeight(52.0 * Global::resolution.y / 600.0);
        btnPause->setX(Global::resolution.x);
        btnPause->setY(10.0);
    }
}

void JuegoScene::crearBtnPause()
{
    const auto stage = Global::stage.lock();
    if (!hayApp() || !stage) {
        return;
    }
    btnPause = Main::createClip("MCBtnPause");
    btnPause->setName("btnPause");
    Botones::wireClick(btnPause, _life.guard([this](std::string_view name) { onClick(name); }));
    stage->addChild(btnPause);
}

void JuegoScene::quitarBtnPause()
{
    if (btnPause) {
        Botones::unwire(btnPause);
        btnPause->removeFromParent();
    }
}

void JuegoScene::crearEmpezar()
{
    const auto main = Global::main.lock();
    if (!main) {
        return;
    }
    btnEmpezar = Main::createClip("MCEmpezar2");
    btnEmpezar->setName("btnEmpezar");
    cubrirPantalla(*btnEmpezar);
    Botones::wireClick(btnEmpezar, _life.guard([this](std::string_view name) { onClick(name); }));
    main->addChild(btnEmpezar);
}

void JuegoScene::quitarEmpezar()
{
    if (btnEmpezar) {
        Botones::unwire(btnEmpezar);
        btnEmpezar->removeFromParent();
        btnEmpezar.reset();
    }
}

void JuegoScene::mostrarPausa()
{
    if (pausaScreen) {
        pausaScreen->addToScene();
    }
}

void JuegoScene::ocultarPausa()
{
    // The overlay may only be taken down while it is up.
    if (pausaScreen && pausaScreen->parent()) {
        pausaScreen->removeFromScene();
    }
}

void JuegoScene::mostrarGameOver()
{
    if (gameOver) {
        gameOver->addToScene();
        return;
    }
    Global::currentEstado = Global::GAME_OVER;
    _gameOverMostrado = true;
}

void JuegoScene::ocultarGameOver()
{
    if (gameOver) {
        // The overlay may only be taken down while it is up; a retry calls this in any case.
        if (gameOver->added) {
            gameOver->removeFromScene();
        }
        return;
    }
    _gameOverMostrado = false;
}

void JuegoScene::mostrarFin()
{
    if (finScreen) {
        finScreen->addToScene();
        finScreen->setPuntos(_puntos);
        return;
    }
    Global::currentEstado = Global::FIN_PANTALLA;
    _finMostrado = true;
}

void JuegoScene::ocultarFin()
{
    if (finScreen) {
        finScreen->removeFromScene();
        return;
    }
    _finMostrado = false;
}

bool JuegoScene::gameOverMostrado() const
{
    return gameOver ? gameOver->added : _gameOverMostrado;
}

bool JuegoScene::finMostrado() const
{
    return finScreen ? finScreen->added : _finMostrado;
}

void JuegoScene::guardarProgreso()
{
    if (const auto main = Global::main.lock()) {
        main->saveUserData();
    }
}

void JuegoScene::escucharDesactivacion(bool on)
{
    auto& app = Global::rt().application();
    if (on && _deactivateId == 0) {
        _deactivateId = app.addEventListener(platform::Event::DEACTIVATE,
                                             _life.guard([this](platform::Event&) { onDeactivate(); }));
    } else if (!on && _deactivateId != 0) {
        app.removeEventListener(_deactivateId);
        _deactivateId = 0;
    }
}

void JuegoScene::darFoco()
{
    // Keys go to the stage's listeners, not to a text field that may hold the focus.
    if (const auto stage = Global::stage.lock()) {
        stage->setFocus(nullptr);
    }
}

// The desktop's GPU layer has a single drawing quality: nothing to lower on a slow machine.
void JuegoScene::setStageQuality(bool /*high*/)
{
}

} // namespace game
