// The play scene's side of the screens of the vector layer: the three overlays (pause, game over,
// stage end), the pause button, stage 1's start overlay and the progress record; and the app's
// deactivation. The screens are reached through the screens' classes and the vector layer; until those are
// there, the scene does without them: nothing is drawn, the two overlays' "shown" flags are kept
// here, and the states the overlays set are set here.
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/core/Event.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/TextField.hpp"

namespace game {

void JuegoScene::crearPantallas()
{
}

void JuegoScene::layoutPantallas()
{
}

void JuegoScene::crearBtnPause()
{
}

void JuegoScene::quitarBtnPause()
{
}

void JuegoScene::crearEmpezar()
{
}

void JuegoScene::quitarEmpezar()
{
}

void JuegoScene::mostrarPausa()
{
}

void JuegoScene::ocultarPausa()
{
}

void JuegoScene::mostrarGameOver()
{
    Global::currentEstado = Global::GAME_OVER;
    _gameOverMostrado = true;
}

void JuegoScene::ocultarGameOver()
{
    _gameOverMostrado = false;
}

void JuegoScene::mostrarFin()
{
    Global::currentEstado = Global::FIN_PANTALLA;
    _finMostrado = true;
}

void JuegoScene::ocultarFin()
{
    _finMostrado = false;
}

bool JuegoScene::gameOverMostrado() const
{
    return _gameOverMostrado;
}

bool JuegoScene::finMostrado() const
{
    return _finMostrado;
}

void JuegoScene::guardarProgreso()
{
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
