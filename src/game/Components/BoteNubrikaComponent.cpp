/*
 * Runs the jar from sleep to pickup: each update places the image from its map position and the
 * camera, then wakes the jar, or tests it against the hero and the left screen limit. A touch
 * calls hit, which scores and either marks the jar for removal or hands it to the scene for the
 * HUD.
 */
#include "game/Components/BoteNubrikaComponent.hpp"

#include "game/Assets.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/tween/Tweener.hpp"

#include <cmath>

namespace game {

BoteNubrikaComponent::BoteNubrikaComponent(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : posX(x), posY(y + SPAWN_CAMERA_Y), _juego(juego)
{
    const auto atlas = Assets::getAtlas("Miscelanea_Sheet_BMP", "Miscelanea_Sheet_XML");
    _container = std::make_shared<platform::Image>(atlas->getTexture("bote_nubrika"));
    _container->setSmoothing(Global::suavizadoValue);
}

BoteNubrikaComponent::~BoteNubrikaComponent() = default;

double BoteNubrikaComponent::x() const
{
    return _container->x();
}

double BoteNubrikaComponent::y() const
{
    return _container->y();
}

void BoteNubrikaComponent::update(double /*elapsed*/)
{
    // Placed even while dormant, because the wake test below reads the screen x.
    _container->setX(posX - _juego.cameraX());
    _container->setY(posY - _juego.cameraY());
    if (!active) {
        if (_container->x() < 900.0) {
            active = true;
            _juego.containerOtros->addChild(_container);
            _juego.setActiveComponent(*this);
        }
        // The waking frame ends here too, so the jar can be taken from the next update on.
        return;
    }
    const auto& hero = *_juego.prota->_container;
    // The 30 shifts the comparison below the jar's top: with the jar at y 200, a hero y strictly
    // between 190 and 270 counts. A jar already marked for removal is not taken again.
    if (std::abs(_container->x() - hero.x()) < 30.0 && std::abs(_container->y() + 30.0 - hero.y()) < 40.0 &&
        !_removeMe) {
        hit();
    }
    if (_container->x() < -80.0 && !_removeMe) {
        _removeMe = true;
    }
}

void BoteNubrikaComponent::hit()
{
    kit::BAudioManager::playSound(Global::sNubrika);
    _juego.addPuntos(PUNTOS, static_cast<int>(_container->x()) - 40, static_cast<int>(_container->y()) - 65,
                     true);
    auto& prota = *_juego.prota;
    // Read before activarPowerUp, since the choice depends on whether the hero held the power-up
    // before this jar.
    if (prota.powerUp) {
        _removeMe = true;
    } else {
        _juego.ponerBoteNubrika(shared_from_this());
    }
    prota.activarPowerUp();
}

void BoteNubrikaComponent::removeFromScene()
{
    // Stops any running flight first, so no tween goes on moving a removed image.
    Global::tweens().killTweensOf(*_container);
    _container->removeFromParent();
}

} // namespace game
