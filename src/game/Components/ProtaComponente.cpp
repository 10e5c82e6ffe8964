/*
 * Runs the hero: builds his clips, beam, shadow, physics body and optional speech bubble, then
 * turns the scene's input flags into movement, jumps, aim and animation once a frame. The physics
 * body owns the position; update first copies it to the container, and later steps act on the body
 * through speeds, impulses and small shifts. The flags _muriendo, _golpeandole, _saltando and
 * disparando decide which steps run and which clip may show. The bubble lives beside this loop,
 * driven by touches and tweens. After removeFromScene the body and container are empty, and update
 * must not be called again.
 */
#include "game/Components/ProtaComponente.hpp"

#include "game/Assets.hpp"
#include "game/Components/TextoMaquina.hpp"
#include "game/ControlBtnDisparar.hpp"
#include "game/ControlBtnSaltar.hpp"
#include "game/ControlClasico.hpp"
#include "game/Corazones.hpp"
#include "game/Global.hpp"
#include "game/MyContactListener.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFWorld.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "platform/core/Event.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/tween/Tweener.hpp"

#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr const char* PERSONAJE_BMP = "Personaje_Sheet_BMP";
constexpr const char* PERSONAJE_XML = "Personaje_Sheet_XML";
constexpr const char* MISCELANEA_BMP = "Miscelanea_Sheet_BMP";
constexpr const char* MISCELANEA_XML = "Miscelanea_Sheet_XML";
// Screen y grows downward, so a negative quarter turn points up.
constexpr double ARRIBA = -std::numbers::pi / 2.0;

} // namespace

ProtaComponente::ProtaComponente(int x, int y, JuegoScene& juego, int cameraDesplacement, bool sacarBocadillo)
    : _juego(juego), _world(juego.pWorld), _cameraDesplacement(cameraDesplacement),
      _sacarBocadillo(sacarBocadillo)
{
    // The graphics come first: the bubble hangs its touch listener on _container, and
    // escucharToques does nothing without one.
    crearGraficos();
    if (_sacarBocadillo) {
        crearBocadillo();
    }
    crearCuerpo(x, y);
    _container->setX(x);
    _container->setY(y);
    vidas = 5;
}

ProtaComponente::~ProtaComponente()
{
    // A hero let go of without removeFromScene must not leave a body that points at him.
    if (body) {
        // An exception leaving a destructor would end the program, so it is swallowed here. After
        // removeFromScene the body is already empty and this step is skipped.
        try {
            _world->removeBody(body);
        } catch (...) {
        }
    }
}

std::shared_ptr<platform::MovieClip>
ProtaComponente::crearClip(const std::string& name, const std::string& prefix, double fps, bool loop)
{
    auto clip =
        std::make_shared<platform::MovieClip>(Assets::getTextures(PERSONAJE_BMP, PERSONAJE_XML, prefix), fps);
    clip->setName(name);
    clip->setLoop(loop);
    clip->setSmoothing(Global::suavizadoValue);
    // Centred on the container's origin: a clip 100 wide stands at -50, so mirroring the container
    // with scaleX -1 turns the hero in place.
    clip->setX(-clip->width() / 2.0);
    clip->setY(-clip->height() / 2.0);
    return clip;
}

void ProtaComponente::crearGraficos()
{
    _container = std::make_shared<platform::Sprite>();

    _sombra = std::make_shared<platform::Image>(
        Assets::getTextures(PERSONAJE_BMP, PERSONAJE_XML, "sombra").front());
    _sombra->setSmoothing(Global::suavizadoValue);
    _sombra->setX(SOMBRA_X);
    _sombra->setY(SOMBRA_Y);
    _container->addChild(_sombra);

    _quieto = crearClip("_quieto", "normal", 10.0, true);
    _correr = crearClip("_correr", "caminar", 30.0, true);
    _saltar = crearClip("_saltar", "saltar0", 30.0, false);
    _saltarBucle = crearClip("_saltarBucle", "saltar_bucle0", 10.0, true);
    _saltarBucleDisparoDerecha = crearClip("_saltarBucleDisparoDerecha", "saltar_ataque_derecha", 10.0, true);
    _saltarBucleDisparoArriba = crearClip("_saltarBucleDisparoArriba", "saltar_ataque_arriba", 10.0, true);
    _dispararDerechaBucle = crearClip("_dispararDerechaBucle", "ataque_derecha_bucle", 10.0, true);
    _dispararArribaBucle = crearClip("_dispararArribaBucle", "ataque_arriba_bucle", 10.0, true);
    _recibirHit = crearClip("_recibirHit", "recibir_golpe", 10.0, false);
    _morir = crearClip("_morir", "morir", 10.0, false);

    // The idle clip is what shows from the start, so it counts as the current one.
    _container->addChild(_quieto);
    _currentAnimation = _quieto;

    _disparo =
        std::make_shared<platform::Image>(Assets::getTextures(PERSONAJE_BMP, PERSONAJE_XML, "luz01").front());
    _disparo->setSmoothing(Global::suavizadoValue);
    // The pivot sits in the middle of the beam's left end, so turning it upward or scaling it for
    // the power-up leaves its root where it is.
    _disparo->setPivotX(0.0);
    _disparo->setPivotY(_disparo->height() / 2.0);
    // Where the forward beam stands: the aim only moves it when its rotation changes.
    _disparo->setX(DISPARO_X);
    _disparo->setY(DISPARO_Y);
    _disparo->setVisible(false);
    _container->addChild(_disparo);

    _container->addEventListener(platform::Event::ADDED_TO_STAGE,
                                 _life.guard([this](platform::Event&) { onAddedToStage(); }));
    _container->addEventListener(platform::Event::REMOVED_FROM_STAGE,
                                 _life.guard([this](platform::Event&) { onRemovedFromStage(); }));
}

void ProtaComponente::crearBocadillo()
{
    _bocadillo = std::make_shared<platform::Image>(
        Assets::getTextures(MISCELANEA_BMP, MISCELANEA_XML, "bocadillo").front());
    _bocadillo->setSmoothing(Global::suavizadoValue);
    // With the pivot at the bottom edge, the bubble stands on y 0 and extends upward.
    _bocadillo->setPivotY(_bocadillo->height());
    _bocadillo->setX(-15.0);
    _bocadillo->setY(0.0);

    const int width = static_cast<int>(_bocadillo->width());
    const int height = static_cast<int>(_bocadillo->height());
    // With the bubble at (-15, 0), the text starts at (0, -255). ponerBocata2 repeats this sum, so
    // both pages must be moved together.
    const int textX = static_cast<int>(_bocadillo->x() + 15.0);
    const int textY = static_cast<int>(_bocadillo->y() + 30.0 - 285.0);
    // The first page has no completion callback; only the second one reports back, through
    // onCompleteTextoBocadillo2.
    _textoMaquina = std::make_shared<TextoMaquina>(std::string(Global::textoBocadillo), INTERVALO_TEXTO,
                                                   width, height, textX, textY, nullptr);

    _indicadorContinuar = std::make_shared<platform::MovieClip>(
        Assets::getTextures(MISCELANEA_BMP, MISCELANEA_XML, "indicador"), 8.0);
    _indicadorContinuar->setLoop(true);
    _indicadorContinuar->setSmoothing(Global::suavizadoValue);
    _indicadorContinuar->setPivotX(_indicadorContinuar->width() / 2.0);
    _indicadorContinuar->setPivotY(_indicadorContinuar->height() / 2.0);
    _indicadorContinuar->setTouchable(false);
    _indicadorContinuar->setX(_bocadillo->x() + 483.0);
    _indicadorContinuar->setY(_bocadillo->y() - 103.0);

    bocataActivo = true;
    escucharToques(true);
}

void ProtaComponente::crearCuerpo(int x, int y)
{
    const double w = bodyWidth;
    const double h = bodyHeight;
    const double c = cornerSquare;
    // The four edges run around the body's centre, using half sizes. Each stops cornerSquare short
    // of the corner, so the floor edge and the sides never meet in a sharp corner.
    auto top = _world->createEdgef(-w + c, -h, w - c, -h, 1.0, 0.0, 0.6, 1, 3);
    auto rightSide = _world->createEdgef(w, -h + c, w, h - c, 0.0, 0.1, 0.0, 2, 3);
    auto bottom = _world->createEdgef(w - c, h, -w + c, h, 0.0, 0.1, 0.0, 7, 7);
    auto leftSide = _world->createEdgef(-w, h - c, -w, -h + c, 0.0, 0.1, 0.0, 2, 3);
    body = _world->createBody({top, rightSide, bottom, leftSide}, kit::BFBody::DYNAMIC, true, false, false);
    // Kind 0: the contact rules tell the hero apart by his body's identity.
    body->setUserData(MyContactListener::UserData{0, this});
    // The offsets lead from the container's origin to the body's centre; sincronizarPosicion
    // subtracts the same ones, so a change has to suit both.
    body->setPos(x + bodyXOffset, y + bodyYOffset);
    body->fixedRotation(true);
}

double ProtaComponente::x() const
{
    // The container is released by removeFromScene, after which the position reads as 0.
    return _container ? _container->x() : 0.0;
}

double ProtaComponente::y() const
{
    return _container ? _container->y() : 0.0;
}

void ProtaComponente::addToScene()
{
    _juego.containerProta->addChild(_container);
}

std::optional<platform::Rectangle> ProtaComponente::getBounds()
{
    if (!_container) {
        return std::nullopt;
    }
    return _container->getBounds(_container->parent().get());
}

void ProtaComponente::onAddedToStage()
{
    auto& juggler = Global::juggler();
    // The list holds pointers to the members, so no ownership is copied. The null test is needed
    // for _indicadorContinuar, which exists only when there is a bubble.
    for (const auto* clip : {&_quieto, &_correr, &_saltar, &_saltarBucle, &_saltarBucleDisparoDerecha,
                             &_saltarBucleDisparoArriba, &_dispararDerechaBucle, &_dispararArribaBucle,
                             &_recibirHit, &_morir, &_indicadorContinuar}) {
        if (*clip) {
            juggler.add(*clip);
        }
    }
}

void ProtaComponente::onRemovedFromStage()
{
    if (Global::runtime == nullptr) {
        return;
    }
    auto& juggler = Global::juggler();
    for (const auto* clip : {&_quieto, &_correr, &_saltar, &_saltarBucle, &_saltarBucleDisparoDerecha,
                             &_saltarBucleDisparoArriba, &_dispararDerechaBucle, &_dispararArribaBucle,
                             &_recibirHit, &_morir, &_indicadorContinuar}) {
        if (*clip) {
            juggler.remove(**clip);
        }
    }
}

void ProtaComponente::moverCuerpo(double dxPixels, double dyPixels)
{
    // The body reports its position in metres but takes it in pixels, hence the conversion on
    // reading only.
    body->setPos(body->getPosX() * JuegoScene::PIXEL_METER + dxPixels,
                 body->getPosY() * JuegoScene::PIXEL_METER + dyPixels);
}

void ProtaComponente::sincronizarPosicion()
{
    // The x is cut to a whole pixel (120.9 becomes 120) while the y keeps its fraction.
    posX = static_cast<int>(std::trunc(body->getPosX() * JuegoScene::PIXEL_METER));
    _container->setX(posX - _juego.cameraX() - bodyXOffset);
    _container->setY(body->getPosY() * JuegoScene::PIXEL_METER - bodyYOffset + _cameraDesplacement -
                     _juego.cameraY());
}

void ProtaComponente::update(double /*elapsed*/)
{
    sincronizarPosicion();
    if (cntSaltandoAbajo > 0) {
        --cntSaltandoAbajo;
    }
    if (cntNoMorir > 0) {
        // Blinks in steps of five frames: hidden while the last digit of the count is 5 to 9,
        // shown for 0 to 4. The last count is 1, so he always ends visible.
        _container->setVisible(cntNoMorir % 10 < 5);
        --cntNoMorir;
    }
    // The position and both counters above still run for a dying hero, so he keeps falling on
    // screen and the blinking finishes.
    if (_muriendo) {
        return;
    }

    // The screen band: the scrolling camera pushes the hero along its left edge, and a crusher side
    // that he last touched kills him there.
    double d = 0.0;
    if (_container->x() < PROTA_MIN_X) {
        if (aplastandose) {
            _muriendo = true;
            ponerAnimacion(MORIR);
            body->setLinearVel(0.0, body->getVelY());
            _juego.doGameOver();
            return;
        }
        // Were the edge at 50 and the hero at 47, d would be 3 and the body would move 3 pixels
        // right. A d other than 0 also tells the walking code below that he is pressed against the
        // band.
        d = PROTA_MIN_X - _container->x();
        moverCuerpo(d, 0.0);
        // The position was copied before this shift, so posX and the container are brought up to
        // date by hand.
        posX = static_cast<int>(std::trunc(body->getPosX() * JuegoScene::PIXEL_METER));
        _container->setX(PROTA_MIN_X);
    } else if (_container->x() > PROTA_MAX_X) {
        d = _container->x() - PROTA_MAX_X;
        moverCuerpo(-d, 0.0);
        posX = static_cast<int>(std::trunc(body->getPosX() * JuegoScene::PIXEL_METER));
        _container->setX(PROTA_MAX_X);
    }

    _protaVel = {body->getVelX(), body->getVelY()};

    if (_golpeandole) {
        // While the hit clip plays, the sideways speed is forced every frame and the input is
        // ignored; falling goes on. The early return also leaves the ground test and the beam's
        // box as they were.
        body->setLinearVel(FUERZA_GOLPE * _golpeandoleDir, _protaVel.y);
        if (_recibirHit->isComplete()) {
            _golpeandole = false;
        }
        return;
    }

    // One press gives one jump: holding the input does not repeat it.
    if (_juego.salto && _soltadoSalto) {
        saltar(_juego.down);
    }
    if (!_juego.salto) {
        _soltadoSalto = true;
    }

    const bool left = _juego.left;
    const bool right = _juego.right;
    if (left) {
        _container->setScaleX(-1.0);
    } else if (right) {
        _container->setScaleX(1.0);
    }
    // Firing roots him on the ground but not in the air. With both directions held, left wins,
    // here and in the mirroring above.
    if ((left || right) && (!disparando || _saltando)) {
        const double s = left ? -1.0 : 1.0;
        // Three strengths of push: the strongest at the edge of the band, double when he still
        // slides the other way so that he turns quickly, and the plain one otherwise. Only the
        // plain one asks for the walking clip.
        if (d != 0.0) {
            body->applyImpulse(s * IMPULSO_CORRER_X10, 0.0);
        } else if ((left && _protaVel.x > 0.0) || (!left && _protaVel.x < 0.0)) {
            body->applyImpulse(s * IMPULSO_CORRER_X2, 0.0);
        } else {
            ponerAnimacion(CORRER);
            // Lifted off the floor's edge so that a standing start does not catch on it.
            if (std::abs(_protaVel.x) < 0.1) {
                moverCuerpo(0.0, -1.0);
            }
            body->applyImpulse(s * IMPULSO_CORRER, 0.0);
        }
    }

    if ((disparando && !_saltando) || (!left && !right)) {
        if (_protaVel.x != 0.0) {
            // Braking keeps 70 % of the speed a frame and snaps to 0 at 1 or less: from 5 it goes
            // 3.5, 2.45, 1.72, 1.2, then 0.84, which becomes 0. It works in the air as well.
            _protaVel.x *= 0.7;
            if (std::abs(_protaVel.x) <= 1.0) {
                _protaVel.x = 0.0;
                ponerAnimacion(QUIETO);
            }
            body->setLinearVel(_protaVel.x, _protaVel.y);
        } else {
            ponerAnimacion(QUIETO);
        }
    }

    // Judged on the speed read at the start of the frame: an impulse of this frame is discarded.
    if (_protaVel.x > MAX_VEL) {
        body->setLinearVel(MAX_VEL, _protaVel.y);
    } else if (_protaVel.x < -MAX_VEL) {
        body->setLinearVel(-MAX_VEL, _protaVel.y);
    }

    if (_saltando && !disparando) {
        // Asked for on every frame of a jump, because that is how ponerAnimacion notices that the
        // take-off clip has ended and moves on to the loop.
        ponerAnimacion(SALTAR);
    }
    if (disparando) {
        apuntar();
    }
    // Runs after the jump check, so a press is judged by the ground test of the previous frame.
    actualizarAABBSalto();
    updateBoundsDisparo();
}

void ProtaComponente::saltar(bool abajo)
{
    // _cntSalto is 1 only between a first and a second jump. From the ground it goes 0 to 1; a
    // press in the air is then allowed and sets it back to 0; a third press finds neither
    // condition true. Walking off a ledge leaves it at 0, so no jump starts in the air.
    if (!_puedeSaltar && _cntSalto != 1) {
        return;
    }
    kit::BAudioManager::playSound(Global::sSaltar);
    _cntSalto = _cntSalto == 1 ? 0 : 1;
    // Firing has to stop before the clip is chosen. It may start again in mid-air, which picks the
    // airborne firing clips.
    stopDisparar();
    _soltadoSalto = false;
    _saltando = true;
    ponerAnimacion(SALTAR);
    if (!abajo) {
        body->setLinearVel(body->getVelX(), VEL_SALTO);
    } else {
        body->setLinearVel(body->getVelX(), VEL_SALTO_ABAJO);
        // Dropping down uses up the second jump too. The counter set next is run down by update,
        // one a frame.
        _cntSalto = 0;
        cntSaltandoAbajo = MAX_CNT_SALTANDO_ABAJO;
    }
    // The saved speed must follow the jump: braking and the speed limit write _protaVel.y back to
    // the body and would cancel it, and the ground test would still see him at rest and end the
    // jump in the same frame.
    _protaVel = {body->getVelX(), body->getVelY()};
}

void ProtaComponente::actualizarAABBSalto()
{
    const double bx = body->getPosX();
    const double by = body->getPosY();
    const double m = JuegoScene::PIXEL_METER;
    // The strip 30 pixels wide and 5 deep right under the bottom edge; any other body counts.
    _puedeSaltar = std::abs(_protaVel.y) < 0.1 &&
                   _world->aabbQuery(bx - bodyWidth / m, by + bodyHeight / m, bx + bodyWidth / m,
                                     by + (bodyHeight + 5.0) / m, {body.get()});
    if (_saltando && _puedeSaltar) {
        _saltando = false;
        _cntSalto = 0;
    }
    _sombra->setVisible(_puedeSaltar);
}

// Rewinds the clip on each call, so it must not be called every frame for the same clip;
// ponerAnimacion checks for that. The rewind also lets a one-shot clip play again after it has
// ended.
void ProtaComponente::cambiarAnimacion(const std::shared_ptr<platform::MovieClip>& clip)
{
    if (_currentAnimation) {
        _currentAnimation->removeFromParent();
    }
    _currentAnimation = clip;
    clip->setCurrentFrame(0);
    clip->play();
    _container->addChild(clip);
}

// May be called every frame: a request for the clip already showing changes nothing. Standing and
// walking are refused during a jump or while firing, whereas the hit and death clips replace
// whatever shows.
void ProtaComponente::ponerAnimacion(int kind)
{
    const auto& current = _currentAnimation;
    switch (kind) {
    case QUIETO:
        if (!_saltando && !disparando && current != _quieto) {
            cambiarAnimacion(_quieto);
        }
        break;
    case CORRER:
        if (!_saltando && !disparando && current != _correr) {
            cambiarAnimacion(_correr);
        }
        break;
    case SALTAR:
        if (current != _saltar && current != _saltarBucle) {
            cambiarAnimacion(_saltar);
        } else if (current != _saltarBucle && _saltar->isComplete()) {
            cambiarAnimacion(_saltarBucle);
        }
        break;
    case DISPARAR_DERECHA:
        // The choice between ground and air is made anew on each request, so landing while still
        // firing swaps the clip on the next aim.
        if (!_saltando) {
            if (current != _dispararDerechaBucle) {
                cambiarAnimacion(_dispararDerechaBucle);
            }
        } else if (current != _saltarBucleDisparoDerecha) {
            cambiarAnimacion(_saltarBucleDisparoDerecha);
        }
        break;
    case DISPARAR_ARRIBA:
        if (!_saltando) {
            if (current != _dispararArribaBucle) {
                cambiarAnimacion(_dispararArribaBucle);
            }
        } else if (current != _saltarBucleDisparoArriba) {
            cambiarAnimacion(_saltarBucleDisparoArriba);
        }
        break;
    case RECIBIR_HIT:
        if (current != _recibirHit) {
            cambiarAnimacion(_recibirHit);
        }
        break;
    case MORIR:
        if (current != _morir) {
            cambiarAnimacion(_morir);
        }
        break;
    default:
        break;
    }
}

void ProtaComponente::disparar()
{
    // A repeated call while firing returns here, so a held button neither restarts the fade-in nor
    // the sound.
    if (_muriendo || disparando) {
        return;
    }
    disparando = true;
    _disparo->setVisible(true);
    if (!Global::sLuz1->isPlaying()) {
        kit::BAudioManager::playSound(Global::sLuz1);
    }
    _disparo->setAlpha(0.0);
    Global::tweens().to(_disparo, 0.4, {{"alpha", 1.0}});
}

void ProtaComponente::stopDisparar()
{
    disparando = false;
    _disparo->setVisible(false);
}

void ProtaComponente::apuntar()
{
    if (_juego.up) {
        _disparandoArriba = true;
        // The position changes together with the rotation, because the upward beam leaves from
        // another point than the forward one.
        if (_disparo->rotation() != ARRIBA) {
            _disparo->setX(DISPARO_ARRIBA_X);
            _disparo->setY(DISPARO_ARRIBA_Y);
            _disparo->setRotation(ARRIBA);
        }
        ponerAnimacion(DISPARAR_ARRIBA);
    } else {
        _disparandoArriba = false;
        if (_disparo->rotation() != 0.0) {
            _disparo->setX(DISPARO_X);
            _disparo->setY(DISPARO_Y);
            _disparo->setRotation(0.0);
        }
        ponerAnimacion(DISPARAR_DERECHA);
    }
}

void ProtaComponente::updateBoundsDisparo()
{
    // Measured in the scene's coordinates, and also while the beam is off, so the box alone does
    // not tell whether he is firing.
    disparoBounds = _disparo->getBounds(&_juego);
    if (_disparandoArriba) {
        // The upward beam strikes a column 20 points wide, whichever way the hero faces.
        disparoBounds.x += 65.0;
        disparoBounds.width = 20.0;
    }
}

// The sign of dir is the side he is pushed to: -1 sends him left. cntNoMorir is set here but not
// tested, so outside MODO_DIOS each call costs a life. From 5 lives, the fifth hit takes the death
// branch.
void ProtaComponente::recibirGolpe(int dir)
{
    if (JuegoScene::MODO_DIOS) {
        return;
    }
    --vidas;
    if (_juego.corazones) {
        _juego.corazones->setVidas(vidas);
    }
    kit::BAudioManager::playSound(Global::sGolpe);
    if (vidas > 0) {
        quitarPowerUp();
        cntNoMorir = MAX_CNT_NO_MORIR;
        _golpeandole = true;
        _golpeandoleDir = dir;
        ponerAnimacion(RECIBIR_HIT);
    } else {
        _muriendo = true;
        ponerAnimacion(MORIR);
        // Only the sideways speed is cleared, so a hero killed in the air still falls.
        body->setLinearVel(0.0, body->getVelY());
        _juego.doGameOver();
    }
}

void ProtaComponente::activarPowerUp()
{
    powerUp = true;
    // The scale acts along the beam's own axes, 1.6 in length and 1.4 in thickness, and the box
    // taken from it grows too. The upward strip keeps its fixed width of 20.
    _disparo->setScaleX(1.6);
    _disparo->setScaleY(1.4);
}

void ProtaComponente::quitarPowerUp()
{
    powerUp = false;
    _disparo->setScaleX(1.0);
    _disparo->setScaleY(1.0);
    // Called whether or not a power-up was active, since every survived hit and every reset passes
    // through here.
    _juego.quitarBoteNubrika();
}

void ProtaComponente::reset(double x, double y)
{
    _protaVel = {0.0, 0.0};
    body->setLinearVel(0.0, 0.0);
    // Here x and y are metres and mean the body's centre, unlike the constructor, which takes
    // pixels and adds the body offsets.
    body->setPos(x * JuegoScene::PIXEL_METER, y * JuegoScene::PIXEL_METER);
    vidas = 5;
    _muriendo = false;
    aplastandose = false;
    _cntSalto = 0;
    // A jump cut short by the death is over too: the idle clip follows a reset at once, not the
    // jump's or the death's for a frame or two.
    _saltando = false;
    // The beam goes off before the idle clip is asked for, so that the idle clip shows at once.
    _disparo->setVisible(false);
    stopDisparar();
    ponerAnimacion(QUIETO);
    powerUp = false;
    quitarPowerUp();
}

void ProtaComponente::removeFromScene()
{
    if (body) {
        // The body goes first because its user data points at this object. Emptying the pointer
        // keeps the destructor from removing it a second time.
        _world->removeBody(body);
        body.reset();
    }
    if (bocataActivo) {
        // This starts the closing fades, but their clean-up callback is bound to _life, which is
        // reset below, so it will not run; the text is disposed of at the end instead.
        quitarBocata();
    }
    escucharToques(false);
    if (_container) {
        // Called directly so that the clips leave the juggler before they are disposed of below.
        onRemovedFromStage();
        _container->removeFromParent(true);
    }
    if (Global::runtime != nullptr && _disparo) {
        Global::tweens().killTweensOf(*_disparo);
    }
    for (auto* clip :
         {&_quieto, &_correr, &_saltar, &_saltarBucle, &_saltarBucleDisparoDerecha,
          &_saltarBucleDisparoArriba, &_dispararDerechaBucle, &_dispararArribaBucle, &_recibirHit, &_morir}) {
        if (*clip) {
            (*clip)->dispose();
        }
    }
    _container.reset();
    // Nothing started by the hero (the bubble's fades, the typewriter) acts from here on.
    _life.reset();
    if (_textoMaquina) {
        _textoMaquina->dispose();
    }
    if (_textoMaquina2) {
        _textoMaquina2->dispose();
    }
}

// --- Intro bubble ---

void ProtaComponente::escucharToques(bool on)
{
    // Asking for the state already in force does nothing. Otherwise a second listener would
    // overwrite the stored id and the first could no longer be removed.
    if (!_container || on == _escuchandoToques) {
        return;
    }
    _escuchandoToques = on;
    if (on) {
        _touchListener = _container->addEventListener<platform::TouchEvent>(
            platform::TouchEvent::TOUCH, _life.guard([this](platform::TouchEvent& event) {
                if (event.getTouch(*_container, platform::TouchPhase::BEGAN)) {
                    manejarToqueBocadillo();
                }
            }));
    } else {
        _container->removeEventListener(_touchListener);
        _touchListener = 0;
    }
}

void ProtaComponente::empezarTextoBocadillo()
{
    if (!_bocadillo) {
        return;
    }
    // The bubble goes in before the text, so that the text lies on top of it.
    _container->addChild(_bocadillo);
    _container->addChild(_indicadorContinuar);
    _textoMaquina->addToContainer(*_container);
    _textoMaquina->start();
}

void ProtaComponente::manejarToqueBocadillo()
{
    if (!_textoMaquina) {
        return;
    }
    // One tap, one step: a tap during the typing completes the page, the next one opens page two
    // while numBocata is 1, another completes that page, and the last one closes the bubble
    // through the scene.
    if (_juego.viendoBocata && !_textoMaquina->finalized) {
        _textoMaquina->finalizar();
    } else if (_juego.viendoBocata && _textoMaquina2 && !_textoMaquina2->finalized) {
        _textoMaquina2->finalizar();
    } else if (numBocata == 1) {
        ponerBocata2();
    } else {
        _juego.quitarBocata();
    }
}

void ProtaComponente::ponerBocata2()
{
    _textoMaquina2 = std::make_shared<TextoMaquina>(
        std::string(Global::textoBocadillo2), INTERVALO_TEXTO, static_cast<int>(_bocadillo->width()),
        static_cast<int>(_bocadillo->height()), static_cast<int>(_bocadillo->x() + 15.0),
        static_cast<int>(_bocadillo->y() + 30.0 - 285.0),
        _life.guard([this] { onCompleteTextoBocadillo2(); }));
    _textoMaquina2->addToContainer(*_container);
    // Deaf during the half-second fade: numBocata is raised only when it ends, so a tap before
    // that would build page two again.
    escucharToques(false);
    platform::TweenOptions options;
    options.onComplete = _life.guard([this] {
        // Closed during the fade: the bubble is on its way out and listens to nothing more.
        if (!bocataActivo) {
            return;
        }
        escucharToques(true);
        ++numBocata;
        _textoMaquina2->start();
    });
    Global::tweens().to(_textoMaquina->_mcTexto, 0.5, {{"alpha", 0.0}}, std::move(options));
}

void ProtaComponente::onCompleteTextoBocadillo2()
{
    // Reached once page two is fully written: the controls appear while the bubble is still up.
    // Only control is tested, so both buttons must exist whenever it does.
    _juego.viendoBocata = false;
    if (_juego.control) {
        _juego.control->setVisible();
        _juego.btnSaltar->setVisible();
        _juego.btnDisparar->setVisible();
    }
}

void ProtaComponente::quitarBocata()
{
    if (_juego.containerProta) {
        _juego.containerProta->setTouchable(false);
    }
    escucharToques(false);
    // Cleared before the early return and the fades, so that a page change still under way finds
    // it false and does not listen for touches again.
    bocataActivo = false;
    if (!_bocadillo) {
        return;
    }
    auto& tweens = Global::tweens();
    if (_textoMaquina2) {
        tweens.to(_textoMaquina2->_mcTexto, 0.5, {{"alpha", 0.0}});
    }
    tweens.to(_indicadorContinuar, 0.5, {{"alpha", 0.0}});
    platform::TweenOptions options;
    // The clean-up hangs on the bubble's own fade; the others last the same half second. Pausing
    // is allowed only from its end.
    options.onComplete = _life.guard([this] {
        // The first page may still have its fade from ponerBocata2 running, so that tween is
        // stopped before the text is disposed of.
        Global::tweens().killTweensOf(*_textoMaquina->_mcTexto);
        _textoMaquina->dispose();
        _textoMaquina->removeFromContainer();
        _bocadillo->removeFromParent(true);
        _indicadorContinuar->removeFromParent(true);
        if (Global::runtime != nullptr) {
            Global::juggler().remove(*_indicadorContinuar);
        }
        _juego.puedePausa = true;
    });
    tweens.to(_bocadillo, 0.5, {{"alpha", 0.0}}, std::move(options));
}

} // namespace game
