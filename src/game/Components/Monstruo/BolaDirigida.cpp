/*
 * Carries an aimed ball from its launch to its hit or exit. ponerEnEscena must come first, to show
 * the picture and start the trail; volar then runs once a frame with a direction chosen by the
 * kind. The flight is kept in map pixels and turned into screen pixels through the camera, and
 * both the limits and the hero test use those screen positions. Leaving and striking only set
 * _removeMe.
 */
#include "game/Components/Monstruo/BolaDirigida.hpp"

#include "game/Components/Monstruo/ParticulasCompartidas.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/math/bfMath.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/particles/ParticleEmitter.hpp"

namespace game {

BolaDirigida::BolaDirigida(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y,
                           std::shared_ptr<platform::Texture> textura, const Vuelo& vuelo)
    : posX(x), posY(y + SPAWN_CAMERA_Y), _juego(juego), _vuelo(vuelo)
{
    _imagen = std::make_shared<platform::Image>(std::move(textura));
    _imagen->setSmoothing(Global::suavizadoValue);
    _container = std::make_shared<platform::Sprite>();
    _container->addChild(_imagen);
    _container->setPivotX(_imagen->width() / 2.0);
    _container->setPivotY(_imagen->height() / 2.0);
}

BolaDirigida::~BolaDirigida() = default;

double BolaDirigida::x() const
{
    return _container->x();
}

double BolaDirigida::y() const
{
    return _container->y();
}

void BolaDirigida::ponerEnEscena(std::string_view config, std::string_view particula,
                                 std::optional<std::uint32_t> seed)
{
    _container->setX(posX - _juego.cameraX());
    _container->setY(posY - _juego.cameraY());
    _juego.containerEnemigos->addChild(_container);
    const auto& estela = ParticulasCompartidas::get(config, particula);
    mParticleSystem = seed ? std::make_shared<platform::ParticleEmitter>(estela.config, estela.texture, *seed)
                           : std::make_shared<platform::ParticleEmitter>(estela.config, estela.texture);
    mParticleSystem->setEmitterX(_container->x());
    mParticleSystem->setEmitterY(_container->y());
    mParticleSystem->start();
    // Index 0 draws the trail beneath everything already in the layer, the ball included.
    _juego.containerEnemigos->addChildAt(mParticleSystem, 0);
    Global::juggler().add(mParticleSystem);
}

void BolaDirigida::volar(double dx, double dy)
{
    // The picture is placed before posX and posY move on, so the tests below judge the position on
    // show. With a speed of 5 and direction (0.6, 0.8), the ball then advances 3 right and 4 down
    // for the next frame.
    _container->setX(posX - _juego.cameraX());
    _container->setY(posY - _juego.cameraY());
    posX += _vuelo.vel * dx;
    posY += _vuelo.vel * dy;
    if (mParticleSystem) {
        mParticleSystem->setEmitterX(_container->x());
        mParticleSystem->setEmitterY(_container->y());
    }
    if (_container->x() < _vuelo.limiteIzquierda || _container->x() > _vuelo.limiteDerecha ||
        _container->y() > _vuelo.limiteAbajo) {
        _removeMe = true;
    }
    _container->setRotation(_container->rotation() + _vuelo.giro);
    // The hero is tested even in the frame that crosses a limit, so a ball can still strike on its
    // way out.
    updateColisionProta();
}

void BolaDirigida::updateColisionProta()
{
    const auto& prota = _juego.prota;
    if (!prota || !prota->_container) {
        return;
    }
    const kit::bfMath::Point bola{_container->x(), _container->y()};
    const kit::bfMath::Point heroe{prota->_container->x(), prota->_container->y()};
    if (kit::bfMath::distancia2points(bola, heroe) < _vuelo.distanciaGolpe) {
        // The sign is the side of the ball he stands on: a hero at 100 and a ball at 120 give -1,
        // a push to the left.
        prota->recibirGolpe(heroe.x < bola.x ? -1 : 1);
        _removeMe = true;
    }
}

} // namespace game
