/*
 * Runs a coin or heart drop as a physics body with a picture that follows it. The constructor
 * builds both and launches the body, addToScene shows the picture, and update copies the body's
 * position to the screen and counts down the drop's life. Being taken, expiring or leaving the
 * area only sets _removeMe; removeFromScene then does the clearing up. After that the body is
 * gone, so update must not run again.
 */
#include "game/Components/MonedaComponent.hpp"

#include "game/Assets.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Corazones.hpp"
#include "game/Global.hpp"
#include "game/MyContactListener.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFWorld.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <algorithm>
#include <cmath>

namespace game {

// _bodyYDesplacement holds minus INIT_REAL_CAMERA_Y, so subtracting it in update turns a physics y
// back into a map y.
MonedaComponent::MonedaComponent(int x, int y, JuegoScene& juego, int kind, bool heart)
    : _juego(juego), _world(juego.pWorld), _posXInicial(x), _bodyYDesplacement(-juego.INIT_REAL_CAMERA_Y),
      _soyCorazon(heart)
{
    const auto atlas = Assets::getAtlas("Miscelanea_Sheet_BMP", "Miscelanea_Sheet_XML");
    _container = heart ? std::make_shared<platform::MovieClip>(atlas->getTextures("corazon01"), 1.0)
                       : std::make_shared<platform::MovieClip>(atlas->getTextures("moneda"), 20.0);
    _container->setSmoothing(Global::suavizadoValue);
    _container->setX(x);
    _container->setY(y);

    // The shape is a single edge 20 pixels below the body's origin, not a box.
    auto edge =
        _world->createEdgef(-bodyWidth, bodyHeight, bodyWidth, bodyHeight, 0.0, 0.1, 0.5, 65535, 65535);
    _body = _world->createBody({edge}, kit::BFBody::DYNAMIC, true, false, true);
    _body->setUserData(MyContactListener::UserData{JuegoScene::MONEDA_BODY, this});
    _body->setLinearDamping(0.7);
    _body->setPos(x, y);

    switch (kind) {
    case 1:
        _body->setLinearVel(-VEL_X_1, VEL_Y_1);
        break;
    case 2:
        _body->setLinearVel(VEL_X_1, VEL_Y_1);
        break;
    case 3:
        _body->setLinearVel(-VEL_X_2, VEL_Y_2);
        break;
    case 4:
        _body->setLinearVel(VEL_X_2, VEL_Y_2);
        break;
    case 5:
        _body->setLinearVel(kit::BRandom::getReal(-VEL_X_1, VEL_X_1), VEL_Y_1);
        break;
    case 6:
        // A map heart skips the wait, and update returns before its countdowns, so it neither
        // blinks nor expires.
        _soyCorazonFijo = true;
        cntCoger = 0;
        break;
    default:
        break;
    }
}

MonedaComponent::~MonedaComponent()
{
    // A drop let go of without removeFromScene must not leave a body that points at it.
    if (_body) {
        // An exception leaving a destructor would end the program, so a failed removal is
        // swallowed.
        try {
            _world->removeBody(_body);
        } catch (...) {
        }
    }
}

double MonedaComponent::x() const
{
    return _container ? _container->x() : 0.0;
}

double MonedaComponent::y() const
{
    return _container ? _container->y() : 0.0;
}

void MonedaComponent::addToScene()
{
    _juego.containerEnemigos->addChild(_container);
    Global::juggler().add(_container);
}

void MonedaComponent::update(double /*elapsed*/)
{
    const double bodyX = _body->getPosX() * JuegoScene::PIXEL_METER;
    const double bodyY = _body->getPosY() * JuegoScene::PIXEL_METER;
    _container->setY(bodyY - _bodyYDesplacement - _juego.cameraY());
    // posX as the previous update left it: the picture trails the body by one frame.
    _container->setX(_posXInicial + posX - _juego.cameraX() - bodyXDesplacement);
    // Truncation goes towards zero: from a start of 100, a body at 103.7 gives 3 and one at 96.3
    // gives -3.
    posX = static_cast<int>(std::trunc(bodyX - _posXInicial));

    if (!_soyCorazonFijo && !_removeMe) {
        // The body's y is tested in metres and the picture's x in screen pixels. Map hearts are
        // exempt, so scrolling past one does not remove it.
        if (_container->x() < -80.0 || _body->getPosY() > 25.0) {
            _removeMe = true;
        }
    }
    if (_soyCorazonFijo) {
        return;
    }
    if (cntCoger > 0) {
        --cntCoger;
    }
    if (cntDuracion > 0) {
        --cntDuracion;
        // Blinking starts at 59 frames left: 59 and 58 are hidden, 57 to 55 shown, and so on in
        // fives.
        if (cntDuracion < PARPADAR_CNT) {
            _container->setVisible(cntDuracion % 5 < 3);
        }
    } else {
        _removeMe = true;
    }
}

void MonedaComponent::hit()
{
    if (_soyCorazon) {
        auto& prota = *_juego.prota;
        prota.vidas = std::min(5, prota.vidas + 1);
        if (_juego.corazones) {
            _juego.corazones->setVidas(prota.vidas);
        }
        kit::BAudioManager::playSound(Global::sCorazon);
    } else {
        _juego.addPuntos(puntos, static_cast<int>(_container->x()) - 40,
                         static_cast<int>(_container->y()) - 65);
        kit::BAudioManager::playSound(Global::sMoneda);
    }
    // Only marks the drop; its body stays in the world until removeFromScene.
    _removeMe = true;
}

void MonedaComponent::removeFromScene()
{
    if (_container) {
        Global::juggler().remove(*_container);
        _container->removeFromParent(true);
    }
    if (_body) {
        _world->removeBody(_body);
        // Letting go of the body here keeps the destructor from removing it a second time.
        _body.reset();
    }
}

} // namespace game
