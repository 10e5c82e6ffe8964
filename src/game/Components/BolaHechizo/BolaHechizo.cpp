#include "game/Components/BolaHechizo/BolaHechizo.hpp"

#include "game/Assets.hpp"
#include "game/Components/Monstruo/ParticulasCompartidas.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/math/bfMath.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <cmath>
#include <cstdint>

namespace game {

BolaHechizo::BolaHechizo(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : posX(x), posY(y + SPAWN_CAMERA_Y), _juego(juego)
{
    _image = std::make_shared<platform::Image>(
        Assets::getTextures("Miscelanea_Sheet_BMP", "Miscelanea_Sheet_XML", "bola_hechizo").front());
    _image->setSmoothing(Global::suavizadoValue);
    _container = std::make_shared<platform::Sprite>();
    _container->addChild(_image);
    _container->setPivotX(_image->width() / 2.0);
    _container->setPivotY(_image->height() / 2.0);

    const auto& prota = _juego.prota;
    if (prota && prota->_container) {
        const double dx = prota->_container->x() - (posX - _juego.cameraX());
        const double dy = prota->_container->y() - (posY - _juego.cameraY());
        const double largo = std::hypot(dx, dy);
        if (largo > 0.0) {
            direction = {dx / largo, dy / largo};
        }
    }
}

BolaHechizo::~BolaHechizo() = default;

double BolaHechizo::x() const
{
    return _container->x();
}

double BolaHechizo::y() const
{
    return _container->y();
}

void BolaHechizo::addToScene()
{
    _container->setX(posX - _juego.cameraX());
    _container->setY(posY - _juego.cameraY());
    _juego.containerEnemigos->addChild(_container);
    const auto& trail = ParticulasCompartidas::get("BolaHechizoConfig", "GlimboParticle");
    const auto seed = static_cast<std::uint32_t>(std::lround(std::abs(posX) * 31.0 + std::abs(posY)));
    mParticleSystem = std::make_shared<platform::ParticleEmitter>(trail.config, trail.texture, seed);
    mParticleSystem->setEmitterX(_container->x());
    mParticleSystem->setEmitterY(_container->y());
    mParticleSystem->start();
    _juego.containerEnemigos->addChildAt(mParticleSystem, 0);
    Global::juggler().add(mParticleSystem);
}

void BolaHechizo::update(double /*elapsed*/)
{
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

void BolaHechizo::updateColisionProta()
{
    const auto& prota = _juego.prota;
    if (!prota || !prota->_container) {
        return;
    }
    posYo.x = _container->x();
    posYo.y = _container->y();
    posProta.x = prota->_container->x();
    posProta.y = prota->_container->y();
    if (kit::bfMath::distancia2points({posYo.x, posYo.y}, {posProta.x, posProta.y}) < DISTANCIA_GOLPE) {
        prota->recibirGolpe(posProta.x < posYo.x ? -1 : 1);
        _removeMe = true;
    }
}

void BolaHechizo::removeFromScene()
{
    if (mParticleSystem) {
        mParticleSystem->removeFromParent();
        if (Global::runtime != nullptr) {
            Global::juggler().remove(*mParticleSystem);
        }
        mParticleSystem->dispose();
        mParticleSystem.reset();
    }
    _container->removeFromParent();
}

} // namespace game
