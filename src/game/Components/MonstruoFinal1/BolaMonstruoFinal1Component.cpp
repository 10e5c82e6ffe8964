#include "game/Components/MonstruoFinal1/BolaMonstruoFinal1Component.hpp"

#include "game/Assets.hpp"
#include "game/Components/Monstruo/ParticulasCompartidas.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <cmath>

namespace game {

BolaMonstruoFinal1Component::BolaMonstruoFinal1Component(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : posX(x), posY(y + SPAWN_CAMERA_Y), direction{-1.0, 0.0}, _juego(juego)
{
    if (_juego.prota && _juego.prota->_container) {
        const double dx = _juego.prota->_container->x() + _juego.cameraX() - posX;
        const double dy = _juego.prota->_container->y() + _juego.cameraY() - posY;
        const double length = std::hypot(dx, dy);
        if (length > 0.0) {
            direction = {dx / length, dy / length};
        }
    }
    _imagen = std::make_shared<platform::Image>(Assets::getTextures("Monstruo_Final_1_Sheet_BMP",
                                                                    "Monstruo_Final_1_Sheet_XML",
                                                                    "bola_monstruo_final_1")
                                                    .front());
    _imagen->setSmoothing(Global::suavizadoValue);
    _container = std::make_shared<platform::Sprite>();
    _container->addChild(_imagen);
    _container->setPivotX(_imagen->width() / 2.0);
    _container->setPivotY(_imagen->height() / 2.0);
    _container->setTouchable(false);
}

BolaMonstruoFinal1Component::~BolaMonstruoFinal1Component() = default;

double BolaMonstruoFinal1Component::x() const
{
    return _container->x();
}

double BolaMonstruoFinal1Component::y() const
{
    return _container->y();
}

void BolaMonstruoFinal1Component::addToScene()
{
    if (_added || _removed) {
        return;
    }
    _added = true;
    _container->setX(posX - _juego.cameraX());
    _container->setY(posY - _juego.cameraY());
    _juego.containerEnemigos->addChild(_container);

    const auto& estela = ParticulasCompartidas::get("BolaVerdeConfig", "BolaVerdeParticle");
    mParticleSystem = std::make_shared<platform::ParticleEmitter>(estela.config, estela.texture);
    mParticleSystem->setEmitterX(_container->x());
    mParticleSystem->setEmitterY(_container->y());
    mParticleSystem->start();
    _juego.containerEnemigos->addChildAt(mParticleSystem, 0);
    Global::juggler().add(mParticleSystem);
}

void BolaMonstruoFinal1Component::update(double /*elapsed*/)
{
    if (_removed) {
        return;
    }
    _container->setX(posX - _juego.cameraX());
    _container->setY(posY - _juego.cameraY());
    posX += VEL * direction.x;
    posY += VEL * direction.y;
    if (mParticleSystem) {
        mParticleSystem->setEmitterX(_container->x());
        mParticleSystem->setEmitterY(_container->y());
    }
    if (_container->x() < LIMITE_IZQUIERDA || _container->x() > LIMITE_DERECHA ||
        _container->y() > LIMITE_ABAJO) {
        _removeMe = true;
    }
    _container->setRotation(_container->rotation() + GIRO);
    updateColisionProta();
}

void BolaMonstruoFinal1Component::updateColisionProta()
{
    const auto& prota = _juego.prota;
    if (!prota || !prota->_container) {
        return;
    }
    const kit::bfMath::Point bola{_container->x(), _container->y()};
    const kit::bfMath::Point heroe{prota->_container->x(), prota->_container->y()};
    if (kit::bfMath::distancia2points(bola, heroe) < DISTANCIA_GOLPE) {
        prota->recibirGolpe(heroe.x < bola.x ? -1 : 1);
        _removeMe = true;
    }
}

void BolaMonstruoFinal1Component::removeFromScene()
{
    if (_removed) {
        return;
    }
    _removed = true;
    if (mParticleSystem) {
        if (Global::runtime != nullptr) {
            Global::juggler().remove(*mParticleSystem);
        }
        mParticleSystem->removeFromParent(true);
        mParticleSystem.reset();
    }
    _container->removeFromParent();
}

} // namespace game
