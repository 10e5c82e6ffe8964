// The play scene's run: its start, the intro bubble's close, pause, game over, retry, the stage end
// and the teardown.
#include "game/Components/Component.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/ControlBtnDisparar.hpp"
#include "game/ControlBtnSaltar.hpp"
#include "game/ControlClasico.hpp"
#include "game/Corazones.hpp"
#include "game/GUIPuntos.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFWorld.hpp"
#include "kit/BFTiles/TMXTileMapLoader.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/tween/Tweener.hpp"

#include <cmath>

namespace game {

namespace {

// Seconds between the boss's call of addFinEscenario and the stage-end overlay.
constexpr double ESPERA_FIN = 2.0;
// Scroll speed while playing, map pixels a frame.
constexpr double VELOCIDAD_SCROLL = 2.0;

} // namespace

void JuegoScene::mostrarEmpezar()
{
    Global::currentEstado = Global::INSTRUCCIONES_1;
    crearEmpezar();
    darFoco();
}

void JuegoScene::pulsarEmpezar()
{
    // A second start (the overlay's tap and a key in the same frame) would make the HUD twice.
    if (empezar) {
        return;
    }
    doEmpezar();
}

void JuegoScene::doEmpezar()
{
    quitarEmpezar();
    empezar = true;
    llegadoFinal = false;
    auto& stage = Global::gpuStage();
    control = std::make_shared<ControlClasico>();
    stage.addChild(control);
    btnSaltar = std::make_shared<ControlBtnSaltar>();
    stage.addChild(btnSaltar);
    btnDisparar = std::make_shared<ControlBtnDisparar>();
    stage.addChild(btnDisparar);
    corazones = std::make_shared<Corazones>();
    containerGUI->addChild(corazones);
    guiPuntos = std::make_shared<GUIPuntos>(*this);
    guiPuntos->addToScene();
    guiPuntos->setPuntos(_puntos);
    escucharDesactivacion(true);
    darFoco();
    if (Global::numPantalla == 1) {
        Global::currentEstado = Global::BOCADILLO;
        viendoBocata = true;
        prota->empezarTextoBocadillo();
        control->setInvisible();
        btnSaltar->setInvisible();
        btnDisparar->setInvisible();
    } else {
        Global::currentEstado = Global::JUGANDO;
    }
}

void JuegoScene::quitarBocata()
{
    VEL_SCROLL = VELOCIDAD_SCROLL;
    prota->quitarBocata();
    // From here on stage 1 draws monsters and drops in front of the hero.
    removeChild(containerEnemigos);
    addChild(containerEnemigos);
    removeChild(containerGUI);
    addChild(containerGUI);
    Global::currentEstado = Global::JUGANDO;
}

void JuegoScene::onClick(std::string_view instanceName)
{
    if (instanceName == "btnPause") {
        if (!pausa) {
            if (empezar && !muertoMonstruo) {
                ponerPausa();
            }
        } else {
            quitarPausa();
        }
    } else if (instanceName == "btnEmpezar") {
        pulsarEmpezar();
    }
}

void JuegoScene::ponerPausa()
{
    if (!puedePausa) {
        return;
    }
    Global::currentEstado = Global::PAUSE;
    Global::juggler().setPaused(true);
    mostrarPausa();
    pausa = true;
}

void JuegoScene::quitarPausa()
{
    darFoco();
    Global::juggler().setPaused(false);
    ocultarPausa();
    pausa = false;
    Global::currentEstado = Global::JUGANDO;
}

void JuegoScene::doGameOver()
{
    // Once a run is over, a second ending of the same run (a spell ball striking the fallen hero,
    // the fall check in the frame of his last hit) would show the overlay and its jingle twice.
    if (!empezar) {
        return;
    }
    VEL_SCROLL = 0.0;
    mostrarGameOver();
    empezar = false;
}

void JuegoScene::resetLevel()
{
    switch (Global::numPantalla) {
    case 2:
        Global::trackEscenario2();
        break;
    case 3:
        Global::trackEscenario3();
        break;
    default:
        Global::trackEscenario1();
        break;
    }
    darFoco();
    left = false;
    right = false;
    up = false;
    down = false;
    salto = false;
    auto& tweens = Global::tweens();
    tweens.killTweensOf(*Global::sMusica2);
    tweens.killTweensOf(*Global::sMusica3);
    Global::sMusica2->setVolume(Global::VOLUMEN_MUSICA2);
    kit::BAudioManager::playMusic(Global::sMusica2);
    Global::currentEstado = Global::JUGANDO;
    INIT_CAMERA_Y = static_cast<int>(
        std::trunc(200.0 + 250.0 * (Global::resolution.x / Global::resolution.y - 1.3333333333)));
    empezar = true;

    while (componentsCollection.size() > 1) {
        const std::size_t at = componentsCollection[0] == prota ? 1 : 0;
        const auto component = componentsCollection[at];
        component->removeFromScene();
        componentsCollection.erase(componentsCollection.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (auto* list : {&inactiveComponentsCollection, &lanzadosComponentCollection}) {
        while (!list->empty()) {
            const auto component = list->front();
            component->removeFromScene();
            list->erase(list->begin());
        }
    }

    prota->reset(initBodyProtaX, initBodyProtaY);
    addObjetos();
    mapa->setCameraX(0);
    initProtaY = static_cast<int>(std::trunc(prota->body->getPosY()));
    mapa->resetDivideLayer();
    ocultarGameOver();
    ocultarFin();
    corazones->setVidas(prota->vidas);
    quitarBarraMonstruo(true);
    llegadoFinal = false;
    VEL_SCROLL = VELOCIDAD_SCROLL;
    if (_finPendiente != 0) {
        tweens.kill(_finPendiente);
        _finPendiente = 0;
    }
    muertoMonstruo = false;
    fin = false;
    _puntos = 0;
    guiPuntos->setPuntos(_puntos);
}

void JuegoScene::addFinEscenario()
{
    // On the tween library's clock, so the wait runs on during a pause.
    _finPendiente = Global::tweens().delayedCall(ESPERA_FIN, _life.guard([this] {
        _finPendiente = 0;
        mostrarFin();
        empezar = false;
        fin = true;
        // The beam goes off too, so that the hero stands idle whatever he was doing.
        prota->stopDisparar();
        prota->ponerAnimacion(ProtaComponente::QUIETO);
        prota->body->setLinearVel(0.0, 0.0);
        left = false;
        right = false;
        down = false;
        up = false;
        salto = false;
        quitarBarraMonstruo(false);
        kit::BAudioManager::playSound(Global::sGanar);
    }));
}

void JuegoScene::disposeScene()
{
    // The first step that fails ends the teardown: GameRoot goes on with the switch all the same.
    try {
        if (!Global::suavizado) {
            setStageQuality(true);
        }
        if (logoNubrika) {
            logoNubrika->removeFromParent(true);
        }
        for (auto* list :
             {&componentsCollection, &inactiveComponentsCollection, &lanzadosComponentCollection}) {
            for (std::size_t i = list->size(); i > 0; --i) {
                (*list)[i - 1]->removeFromScene();
            }
        }
        while (!componentsInfo.empty()) {
            componentsInfo.pop_back();
        }
        for (auto* list :
             {&componentsCollection, &inactiveComponentsCollection, &lanzadosComponentCollection}) {
            while (!list->empty()) {
                list->pop_back();
            }
        }
        auto& keys = Global::rt().keyboard();
        keys.removeEventListener(_keyDownId);
        keys.removeEventListener(_keyUpId);
        if (control) {
            control->removeFromScene();
            btnSaltar->removeFromScene();
            btnDisparar->removeFromScene();
        }
        if (pWorld) {
            pWorld->disposeAll();
            pWorld.reset();
        }
        if (mapa) {
            mapa->dispose();
            mapa.reset();
        }
        kit::TMXTileMapLoader::dispose();
        escucharDesactivacion(false);
        quitarBtnPause();
        // Nothing this scene has scheduled acts on it any more: the stage-end delay, the music's
        // cross-fade, the map's and the keys' callbacks.
        _life.reset();
    } catch (...) {
    }
}

} // namespace game
