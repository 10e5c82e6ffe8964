/*
 * Aims the first boss's ball once, at construction, then has the base class's volar fly it each
 * frame along the stored direction. Two flags guard its life: adding works once and not after
 * removal, and updates stop once it is removed.
 */
#include "game/Components/MonstruoFinal1/BolaMonstruoFinal1Component.hpp"

#include "game/Assets.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <cmath>

namespace game {

BolaMonstruoFinal1Component::BolaMonstruoFinal1Component(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : BolaDirigida(x, y, juego, SPAWN_CAMERA_Y,
                   Assets::getTextures("Monstruo_Final_1_Sheet_BMP", "Monstruo_Final_1_Sheet_XML",
                                       "bola_monstruo_final_1")
                       .front(),
                   {VEL, GIRO, DISTANCIA_GOLPE, LIMITE_IZQUIERDA, LIMITE_DERECHA, LIMITE_ABAJO}),
      direction{-1.0, 0.0}
{
    if (_juego.prota && _juego.prota->_container) {
        // The container's place is on screen, so the camera is added to compare it with the ball's
        // map position. A hero at screen x 300 with the camera at 1000 is at 1300; from a ball at
        // 1600 dx is -300, and with dy 400 the length is 500 and the direction (-0.6, 0.8).
        const double dx = _juego.prota->_container->x() + _juego.cameraX() - posX;
        const double dy = _juego.prota->_container->y() + _juego.cameraY() - posY;
        const double length = std::hypot(dx, dy);
        if (length > 0.0) {
            direction = {dx / length, dy / length};
        }
    }
    _container->setTouchable(false);
}

BolaMonstruoFinal1Component::~BolaMonstruoFinal1Component() = default;

void BolaMonstruoFinal1Component::addToScene()
{
    if (_added || _removed) {
        return;
    }
    _added = true;
    ponerEnEscena("BolaVerdeConfig", "BolaVerdeParticle", std::nullopt);
}

void BolaMonstruoFinal1Component::update(double /*elapsed*/)
{
    if (_removed) {
        return;
    }
    volar(direction.x, direction.y);
}

void BolaMonstruoFinal1Component::removeFromScene()
{
    if (_removed) {
        return;
    }
    _removed = true;
    if (mParticleSystem) {
        // The juggler is reached through the runtime, so it is asked only while one exists; the
        // emitter is let go either way.
        if (Global::runtime != nullptr) {
            Global::juggler().remove(*mParticleSystem);
        }
        mParticleSystem->removeFromParent(true);
        mParticleSystem.reset();
    }
    _container->removeFromParent();
}

} // namespace game
