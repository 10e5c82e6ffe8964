// The play scene's frame: physics, camera, touch controls, the walk of the three lists, the fall
// check and the map's strip streaming; and the keyboard.
#include "game/scenes/JuegoScene.hpp"

#include "game/Components/Component.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/ControlBtnDisparar.hpp"
#include "game/ControlBtnSaltar.hpp"
#include "game/ControlClasico.hpp"
#include "game/Corazones.hpp"
#include "game/Global.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFWorld.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"

#include <algorithm>

namespace game {

int JuegoScene::_puntos = 0;

namespace {

// The camera follows 28/30 of the hero's climb: 28 pixels per metre, and 25 pixels lower.
constexpr double CAMARA_PIXELES_METRO = 28.0;
constexpr double CAMARA_DESPLAZAMIENTO = 25.0;
// Below this body y (metres) the hero has fallen out of the map.
constexpr double LIMITE_CAIDA = 25.0;
// Frames the touch controls stay hidden and unread after a key.
constexpr int PAUSA_CONTROLES = 60;
// Joystick forces beyond which a direction counts.
constexpr double UMBRAL_X = 0.3;
constexpr double UMBRAL_Y = 0.4;

} // namespace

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

int JuegoScene::cameraX() const
{
    return mapa ? mapa->cameraX() : 0;
}

int JuegoScene::cameraY() const
{
    return mapa ? mapa->cameraY() : 0;
}

int JuegoScene::spawnCameraY() const
{
    return std::max(std::min(INIT_CAMERA_Y, MAX_CAMERA_Y), MIN_CAMERA_Y);
}

void JuegoScene::update(double elapsed)
{
    if (pausa) {
        return;
    }
    if (!fin) {
        pWorld->step(pStep);
    }
    moverCamara();
    if (empezar) {
        if (!_teclasPulsadas.empty() && !viendoBocata) {
            mantenerTeclas();
        }
        if (cntContoles <= 0 && !viendoBocata) {
            control->setVisible();
            btnSaltar->setVisible();
            btnDisparar->setVisible();
            leerControles();
        } else {
            --cntContoles;
        }
        updateLogic(elapsed);
        // The walk may have ended the run already (the last hit): the fall then counts no more.
        if (empezar && prota->body->getPosY() > LIMITE_CAIDA) {
            kit::BAudioManager::playSound(Global::sCaer);
            corazones->setVidas(0);
            doGameOver();
        }
    } else if (prota) {
        prota->update(elapsed);
    }
    mapa->update();
}

void JuegoScene::moverCamara()
{
    if (empezar) {
        if (mapa->cameraX() < MAX_SCROLL_X) {
            mapa->setCameraX(std::min(mapa->cameraX() + VEL_SCROLL, static_cast<double>(MAX_SCROLL_X)));
        } else {
            llegadoFinal = true;
        }
    }
    if (prota && prota->body) {
        double cameraY = INIT_CAMERA_Y - (initProtaY - prota->body->getPosY()) * CAMARA_PIXELES_METRO +
                         CAMARA_DESPLAZAMIENTO;
        if (cameraY > MAX_CAMERA_Y) {
            cameraY = MAX_CAMERA_Y;
        } else if (cameraY < MIN_CAMERA_Y) {
            cameraY = MIN_CAMERA_Y;
        }
        mapa->setCameraY(cameraY);
    }
}

void JuegoScene::cerrarBocataSiActiva()
{
    if (prota && prota->bocataActivo) {
        quitarBocata();
    }
}

void JuegoScene::leerControles()
{
    control->update();
    if (control->fuerzaX > UMBRAL_X) {
        cerrarBocataSiActiva();
        right = true;
        left = false;
    } else if (control->fuerzaX < -UMBRAL_X) {
        cerrarBocataSiActiva();
        right = false;
        left = true;
    } else {
        right = false;
        left = false;
    }
    if (control->fuerzaY > UMBRAL_Y) {
        cerrarBocataSiActiva();
        up = true;
    } else {
        up = false;
    }
    if (control->fuerzaY < -UMBRAL_Y) {
        cerrarBocataSiActiva();
        down = true;
    } else {
        down = false;
    }
    if (btnSaltar->pulsado) {
        cerrarBocataSiActiva();
        salto = true;
    } else {
        salto = false;
    }
    if (btnDisparar->pulsado) {
        cerrarBocataSiActiva();
        prota->disparar();
    } else {
        prota->stopDisparar();
    }
}

void JuegoScene::updateLogic(double elapsed)
{
    walk(componentsCollection, elapsed);
    walk(inactiveComponentsCollection, elapsed);
    walk(lanzadosComponentCollection, elapsed);
}

void JuegoScene::walk(std::vector<std::shared_ptr<Component>>& list, double elapsed)
{
    // From the last entry to the first, by index: an entry that leaves (removed, or moved to the
    // active list by its own update) does not disturb the entries before it, and entries appended
    // during the walk wait for the next frame.
    std::size_t i = list.size();
    while (i > 0) {
        i = std::min(i, list.size());
        if (i == 0) {
            break;
        }
        --i;
        // Held for the step: the component may take itself out of the list meanwhile.
        const std::shared_ptr<Component> component = list[i];
        if (component->removeMe()) {
            component->removeFromScene();
            if (i < list.size() && list[i] == component) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (const auto at = std::find(list.begin(), list.end(), component); at != list.end()) {
                list.erase(at);
            }
        } else {
            component->update(elapsed);
        }
    }
}

void JuegoScene::ocultarControles()
{
    if (control) {
        control->setInvisible();
        btnSaltar->setInvisible();
        btnDisparar->setInvisible();
    }
    cntContoles = PAUSA_CONTROLES;
}

namespace {

// The keys the play acts on (the table of onKeyDown): held, they keep the touch controls away.
bool esTeclaDeJuego(std::uint32_t key)
{
    switch (key) {
    case platform::Keyboard::UP:
    case platform::Keyboard::DOWN:
    case platform::Keyboard::LEFT:
    case platform::Keyboard::RIGHT:
    case platform::Keyboard::D:
    case platform::Keyboard::F:
    case platform::Keyboard::SPACE:
        return true;
    default:
        return false;
    }
}

} // namespace

void JuegoScene::mantenerTeclas()
{
    cntContoles = PAUSA_CONTROLES;
    for (const std::uint32_t key : _teclasPulsadas) {
        pulsarTecla(key);
    }
}

void JuegoScene::pulsarTecla(std::uint32_t key)
{
    switch (key) {
    case platform::Keyboard::UP:
        up = true;
        break;
    case platform::Keyboard::DOWN:
        down = true;
        break;
    case platform::Keyboard::LEFT:
        left = true;
        break;
    case platform::Keyboard::RIGHT:
        right = true;
        break;
    case platform::Keyboard::D:
        salto = true;
        break;
    case platform::Keyboard::F:
        if (prota) {
            prota->disparar();
        }
        break;
    default:
        break;
    }
}

void JuegoScene::onKeyDown(const platform::KeyboardEvent& event)
{
    const std::uint32_t key = event.keyCode();
    if (viendoBocata) {
        if (prota) {
            prota->manejarToqueBocadillo();
        }
        return;
    }
    if (!empezar) {
        // Before the run a key starts it; once it is over (game over, stage end) keys move nothing.
        if (!gameOverMostrado() && !finMostrado()) {
            pulsarEmpezar();
        }
        return;
    }
    if (key != platform::Keyboard::BACK) {
        ocultarControles();
    }
    cerrarBocataSiActiva();
    if (esTeclaDeJuego(key)) {
        if (std::find(_teclasPulsadas.begin(), _teclasPulsadas.end(), key) != _teclasPulsadas.end()) {
            // A repeat of a held key: its action already stands.
            return;
        }
        _teclasPulsadas.push_back(key);
    }
    if (key == platform::Keyboard::SPACE) {
        if (!pausa) {
            ponerPausa();
        } else {
            quitarPausa();
        }
        return;
    }
    pulsarTecla(key);
}

void JuegoScene::onKeyUp(const platform::KeyboardEvent& event)
{
    if (const auto held = std::find(_teclasPulsadas.begin(), _teclasPulsadas.end(), event.keyCode());
        held != _teclasPulsadas.end()) {
        _teclasPulsadas.erase(held);
        if (_teclasPulsadas.empty()) {
            // The 60 frames run from the last release.
            cntContoles = PAUSA_CONTROLES;
        }
    }
    if (viendoBocata || !empezar) {
        return;
    }
    switch (event.keyCode()) {
    case platform::Keyboard::UP:
        up = false;
        break;
    case platform::Keyboard::DOWN:
        down = false;
        break;
    case platform::Keyboard::LEFT:
        left = false;
        break;
    case platform::Keyboard::RIGHT:
        right = false;
        break;
    case platform::Keyboard::D:
        salto = false;
        break;
    case platform::Keyboard::F:
        if (prota) {
            prota->stopDisparar();
        }
        break;
    default:
        break;
    }
}

void JuegoScene::onDeactivate()
{
    // Keys held when the focus went will not be seen going up.
    _teclasPulsadas.clear();
    up = false;
    down = false;
    left = false;
    right = false;
    salto = false;
    if (prota) {
        prota->stopDisparar();
    }
}

} // namespace game
