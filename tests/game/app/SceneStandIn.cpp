// Until the play scene's own implementation is merged, the screens' tests run against this
// stand-in: it does what the screens rely on (its overlays, its states, pause, retry, the progress
// record) and nothing else. It goes when the real scene arrives.
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/FinNivel.hpp"
#include "game/screens/GameOver.hpp"
#include "game/screens/Pausa.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "platform/display/Juggler.hpp"

namespace game {

// Runs a stage as a set of direct state switches: each call moves Global::currentEstado or the
// empezar, pausa and fin flags and adds or removes one of the overlays. Since update does nothing,
// no state advances with time. The overlays exist only once init has run, so it must come after
// create and before any pause, ending or retry, which dereference them unchecked.
int JuegoScene::_puntos = 0;

std::shared_ptr<JuegoScene> JuegoScene::create()
{
    auto scene = std::make_shared<JuegoScene>(Key{});
    Global::juegoScene = scene;
    return scene;
}

JuegoScene::JuegoScene(Key)
{
}

JuegoScene::~JuegoScene() = default;

void JuegoScene::init()
{
    const int n = Global::numPantalla;
    // Stage 1 is stored as 0 and the others as their own number, so 3 stays 3. This is set before
    // saveUserData is called, which is skipped if main has expired.
    Global::guardadoEscenario = n == 1 ? 0 : n;
    if (auto main = Global::main.lock()) {
        main->saveUserData();
    }
    gameOver = std::make_shared<GameOver>(*this);
    pausaScreen = std::make_shared<Pausa>(*this);
    finScreen = std::make_shared<FinNivel>(*this);
    onResize();
    Global::sMusica2->setVolume(Global::VOLUMEN_MUSICA2);
    kit::BAudioManager::playMusic(Global::sMusica2);
    // Stage 1 stops at its instructions, and init leaves empezar and puedePausa untouched there;
    // other stages start playing at once.
    if (n == 1) {
        Global::currentEstado = Global::INSTRUCCIONES_1;
    } else {
        empezar = true;
        puedePausa = true;
        Global::currentEstado = Global::JUGANDO;
    }
}

void JuegoScene::update(double)
{
}
void JuegoScene::onResize()
{
}
void JuegoScene::disposeScene()
{
}

void JuegoScene::ponerPausa()
{
    // Until puedePausa is set, a pause request changes nothing.
    if (!puedePausa) {
        return;
    }
    Global::currentEstado = Global::PAUSE;
    Global::juggler().setPaused(true);
    pausaScreen->addToScene();
    pausa = true;
}

void JuegoScene::quitarPausa()
{
    Global::juggler().setPaused(false);
    pausaScreen->removeFromScene();
    pausa = false;
    Global::currentEstado = Global::JUGANDO;
}

void JuegoScene::doGameOver()
{
    VEL_SCROLL = 0;
    gameOver->addToScene();
    empezar = false;
}

void JuegoScene::resetLevel()
{
    Global::sMusica2->setVolume(Global::VOLUMEN_MUSICA2);
    kit::BAudioManager::playMusic(Global::sMusica2);
    Global::currentEstado = Global::JUGANDO;
    empezar = true;
    // A retry can follow either ending, so both overlays are taken down.
    gameOver->removeFromScene();
    finScreen->removeFromScene();
}

void JuegoScene::addFinEscenario()
{
    finScreen->addToScene();
    finScreen->setPuntos(_puntos);
    empezar = false;
    fin = true;
}

} // namespace game
