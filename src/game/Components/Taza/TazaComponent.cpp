/*
 * Runs a cup that first follows the camera while dormant, then joins the scene as an active agent.
 * On waking, update builds both states, enters the floating one and registers the cup with the
 * scene. Later updates run the agent, reposition the container and measure the distance to the
 * hero. Being near sends HIT through the state machine, whose states pick the clip through
 * ponerAnimacion.
 */
#include "game/Components/Taza/TazaComponent.hpp"

#include "game/Assets.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Components/Taza/DerramarState.hpp"
#include "game/Components/Taza/LevitarState.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/bfIA/messages/Message.hpp"
#include "platform/core/Event.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"

#include <cmath>

namespace game {

TazaComponent::TazaComponent(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : posX(x), posY(y + SPAWN_CAMERA_Y), _juego(juego)
{
    _container = std::make_shared<kit::BFSprite>();
    _container->setX(x);
    _container->setY(y);
    _container->setTouchable(false);
    _levitar = crearClip("volar", true);
    _derramar = crearClip("derramar", false);
    // The clips run on the animation clock while the cup is on the stage.
    _container->addEventListener(platform::Event::ADDED_TO_STAGE, _vida.guard([this](platform::Event&) {
        Global::juggler().add(_levitar);
        Global::juggler().add(_derramar);
    }));
    _container->addEventListener(platform::Event::REMOVED_FROM_STAGE, _vida.guard([this](platform::Event&) {
        // Skipped when Global::runtime is null, so leaving the stage at that point does not reach
        // for the juggler.
        if (Global::runtime != nullptr) {
            Global::juggler().remove(*_levitar);
            Global::juggler().remove(*_derramar);
        }
    }));
}

TazaComponent::~TazaComponent() = default;

std::shared_ptr<platform::MovieClip> TazaComponent::crearClip(const char* prefix, bool loop)
{
    auto clip = std::make_shared<platform::MovieClip>(
        Assets::getTextures("Miscelanea_Sheet_BMP", "Miscelanea_Sheet_XML", prefix), 15.0);
    clip->setLoop(loop);
    clip->setSmoothing(Global::suavizadoValue);
    // Centres the clip on the container's origin: one 60 wide sits at -30. The distance test in
    // update relies on the container's x being the cup's centre.
    clip->setX(-clip->width() / 2.0);
    clip->setY(-clip->height() / 2.0);
    return clip;
}

double TazaComponent::x() const
{
    return _container->x();
}

double TazaComponent::y() const
{
    return _container->y();
}

void TazaComponent::ponerAnimacion(int kind)
{
    // Any kind other than DERRAMAR selects the floating clip.
    const auto& nuevo = kind == DERRAMAR ? _derramar : _levitar;
    if (nuevo == _currentAnimation) {
        return;
    }
    if (_currentAnimation) {
        _container->removeChild(*_currentAnimation);
    }
    _currentAnimation = nuevo;
    nuevo->setCurrentFrame(0);
    nuevo->play();
    _container->addChild(nuevo);
}

void TazaComponent::sendMessage(const std::string& message)
{
    handleMessage(kit::Message({}, weak_from_this(), message));
}

void TazaComponent::colocar()
{
    _container->setX(posX - _juego.cameraX());
    _container->setY(posY - _juego.cameraY());
}

void TazaComponent::update(double elapsed)
{
    if (!active) {
        colocar();
        // The position is refreshed first, so this tests the current camera: with posX 1500 the
        // cup wakes once cameraX exceeds 600.
        if (_container->x() < ZONA_DESPERTAR) {
            active = true;
            // Both states must exist before the first one is entered, because the floating state
            // reads derramarState when HIT arrives.
            levitarState = std::make_shared<Taza::LevitarState>();
            derramarState = std::make_shared<Taza::DerramarState>();
            stateMachine().changeState(levitarState);
            addToScene();
            _juego.setActiveComponent(std::static_pointer_cast<Component>(shared_from_this()));
        }
        return;
    }
    Agent::update(elapsed);
    colocar();
    const auto& prota = _juego.prota;
    if (prota && prota->_container &&
        std::abs(_container->x() - prota->_container->x()) < DISTANCIA_DERRAMAR) {
        // Sent on every frame the hero is near, not just the first; the spill state ignores the
        // repeats, so the clip is not restarted.
        handleMessage(kit::Message(weak_from_this(), weak_from_this(), "HIT"));
    }
    if (_container->x() < LIMITE_ELIMINAR && !_removeMe) {
        _removeMe = true;
    }
}

void TazaComponent::addToScene()
{
    _juego.containerOtros->addChild(_container);
}

void TazaComponent::removeFromScene()
{
    _container->removeFromParent();
}

} // namespace game
