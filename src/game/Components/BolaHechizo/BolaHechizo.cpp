/*
 * Gives the steered projectile base a fixed heading: the constructor aims once at the hero, and
 * update passes that same vector to volar every frame, so the ball never homes. addToScene starts
 * the particle trail, and removeFromScene takes it down before the ball.
 */
#include "game/Components/BolaHechizo/BolaHechizo.hpp"

#include "game/Assets.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <cmath>
#include <cstdint>

namespace game {

BolaHechizo::BolaHechizo(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : BolaDirigida(
          x, y, juego, SPAWN_CAMERA_Y,
          Assets::getTextures("Miscelanea_Sheet_BMP", "Miscelanea_Sheet_XML", "bola_hechizo").front(),
          {VEL, GIRO, DISTANCIA_GOLPE, LIMITE_IZQUIERDA, LIMITE_DERECHA, LIMITE_ABAJO})
{
    const auto& prota = _juego.prota;
    if (prota && prota->_container) {
        // The hero's container is in screen pixels, so the camera is subtracted from the ball's
        // map position first. Offsets of 30 and 40 give a length of 50 and the direction (0.6,
        // 0.8).
        const double dx = prota->_container->x() - (posX - _juego.cameraX());
        const double dy = prota->_container->y() - (posY - _juego.cameraY());
        const double largo = std::hypot(dx, dy);
        if (largo > 0.0) {
            direction = {dx / largo, dy / largo};
        }
    }
}

BolaHechizo::~BolaHechizo() = default;

void BolaHechizo::addToScene()
{
    // The same start point gives the same seed: (200, 50) gives 6250. The absolute values keep the
    // sum from going negative before the unsigned cast.
    const auto seed = static_cast<std::uint32_t>(std::lround(std::abs(posX) * 31.0 + std::abs(posY)));
    ponerEnEscena("BolaHechizoConfig", "GlimboParticle", seed);
}

void BolaHechizo::update(double /*elapsed*/)
{
    volar(direction.x, direction.y);
}

void BolaHechizo::removeFromScene()
{
    // The trail is null before addToScene and after a first removal.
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
