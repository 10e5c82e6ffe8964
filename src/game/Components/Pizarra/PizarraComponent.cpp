/*
 * Keeps a wall painting dormant until the camera nears it, plays its clip once when the hero comes
 * close, and flags it for removal once it has scrolled away. The map position is fixed; each
 * update turns it into a screen position, and the wake, play and removal tests all read that
 * screen x.
 */
#include "game/Components/Pizarra/PizarraComponent.hpp"

#include "game/Assets.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/bfIA/messages/Message.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/core/Event.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

#include <cmath>

namespace game {

const char* PizarraComponent::prefijoCuadro(int n)
{
    if (n < 200) {
        return "cuadro_a";
    }
    if (n < 400) {
        return "cuadro_b";
    }
    if (n < 600) {
        return "cuadro_c";
    }
    if (n < 800) {
        return "cuadro_d";
    }
    return "cuadro_e";
}

// The picture is drawn in the initializer list because cuadro is const and the clip is built from
// it.
PizarraComponent::PizarraComponent(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : cuadro(prefijoCuadro(kit::BRandom::getInt(0, 1000))), posX(x), posY(y + SPAWN_CAMERA_Y), _juego(juego)
{
    _container = std::make_shared<platform::MovieClip>(
        Assets::getTextures("Cuadros_Sheet_BMP", "Cuadros_Sheet_XML", cuadro), FPS);
    _container->setLoop(false);
    _container->stop();
    _container->setSmoothing(Global::suavizadoValue);
    _container->setTouchable(false);
    _container->setX(x);
    _container->setY(y);
    // The clip runs on the animation clock while it is on the stage.
    _container->addEventListener(platform::Event::ADDED_TO_STAGE, _vida.guard([this](platform::Event&) {
        Global::juggler().add(_container);
    }));
    _container->addEventListener(platform::Event::REMOVED_FROM_STAGE, _vida.guard([this](platform::Event&) {
        // The runtime may already be gone when the stage is torn down, and then there is no
        // juggler to ask.
        if (Global::runtime != nullptr) {
            Global::juggler().remove(*_container);
        }
    }));
}

PizarraComponent::~PizarraComponent() = default;

double PizarraComponent::x() const
{
    return _container->x();
}

double PizarraComponent::y() const
{
    return _container->y();
}

void PizarraComponent::sendMessage(const std::string& message)
{
    handleMessage(kit::Message({}, weak_from_this(), message));
}

void PizarraComponent::colocar()
{
    _container->setX(posX - _juego.cameraX());
    _container->setY(posY - _juego.cameraY());
}

void PizarraComponent::update(double elapsed)
{
    // A dormant painting is placed too, since the wake test reads its screen x. With posX 2000 it
    // sleeps at camera x 1100 (screen 900) and wakes at 1101 (screen 899).
    if (!active) {
        colocar();
        if (_container->x() < ZONA_DESPERTAR) {
            active = true;
            addToScene();
            // shared_from_this needs the painting to be owned by a shared_ptr by the time it first
            // updates.
            _juego.setActiveComponent(std::static_pointer_cast<Component>(shared_from_this()));
        }
        return;
    }
    Agent::update(elapsed);
    colocar();
    const auto& prota = _juego.prota;
    // Once vista is set the distance is no longer tested, so lingering nearby does not restart the
    // clip.
    if (!vista && prota && prota->_container &&
        std::abs(_container->x() - prota->_container->x()) < DISTANCIA_VISTA) {
        hit();
    }
    // Only the flag is raised here; removeFromScene is a separate call.
    if (_container->x() < LIMITE_ELIMINAR && !_removeMe) {
        _removeMe = true;
    }
}

void PizarraComponent::hit()
{
    vista = true;
    _container->setCurrentFrame(0);
    _container->play();
}

void PizarraComponent::addToScene()
{
    _juego.containerOtros->addChild(_container);
}

void PizarraComponent::removeFromScene()
{
    _container->removeFromParent();
}

} // namespace game
