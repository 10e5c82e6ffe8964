/*
 * Runs a boss from dormancy to the end of the stage. While dormant, update only places the
 * container and waits for the scene's llegadoFinal; despertar then shows the boss and fades it in,
 * and the end of that fade creates the states. From waking on, each frame steps the state machine,
 * places the container and tests the beam and the touch, the beam leading through hit to morir.
 * Death stops the state machine and sets a timeout that marks the boss for removal. Delayed
 * callbacks go through _vida, which removeFromScene resets.
 */
#include "game/Components/MonstruoFinal/MonstruoFinalComponent.hpp"

#include "game/Components/BarraMonstruo/BarraMonstruoComponent.hpp"
#include "game/Components/Monstruo/ParticulasCompartidas.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/bfIA/messages/Message.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/particles/ParticleEmitter.hpp"
#include "platform/tween/Tweener.hpp"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {

// Where the sparks show: 40 pixels below the container's centre.
constexpr double CHISPAS_Y = 40.0;
// A parked emitter keeps emitting, far out of view.
constexpr double APARCADO_Y = -100000.0;
// The beam rectangle loses this much at the top, and twice as much in height.
constexpr double BOUNDS_ARRIBA = 50.0;
constexpr double BOUNDS_ALTO = 100.0;

} // namespace

MonstruoFinalComponent::MonstruoFinalComponent(JuegoScene& juego, const Datos& datos, double posX_,
                                               double posY_)
    : _juego(juego), posX(posX_), posY(posY_), MAX_LIFE(datos.maxLife), life(datos.maxLife),
      MIN_CNT_NEXT_ATAQUE(datos.minCntNextAtaque), MAX_CNT_NEXT_ATAQUE(datos.maxCntNextAtaque),
      _numeroBarra(datos.numeroBarra), _animacionDespertar(datos.animacionDespertar),
      _animacionMorir(datos.animacionMorir)
{
    // A new boss restarts the scene's shared count of thrown monsters from zero.
    _juego.cntLanzados = 0;
    _container = std::make_shared<kit::BFSprite>();
}

MonstruoFinalComponent::~MonstruoFinalComponent() = default;

std::shared_ptr<platform::MovieClip>
MonstruoFinalComponent::crearClip(int kind, std::vector<std::shared_ptr<platform::Texture>> frames,
                                  double fps, bool loop)
{
    auto nuevo = std::make_shared<platform::MovieClip>(std::move(frames), fps);
    nuevo->setLoop(loop);
    nuevo->setSmoothing(Global::suavizadoValue);
    // Centres the clip on the container's origin, so posX and posY mean the middle of the picture:
    // a clip 120 wide is put at x -60.
    nuevo->setX(-nuevo->width() / 2.0);
    nuevo->setY(-nuevo->height() / 2.0);
    _clips.emplace_back(kind, nuevo);
    return nuevo;
}

const std::shared_ptr<platform::MovieClip>& MonstruoFinalComponent::clip(int kind) const
{
    for (const auto& [k, c] : _clips) {
        if (k == kind) {
            return c;
        }
    }
    throw std::out_of_range("MonstruoFinalComponent: no hay animación " + std::to_string(kind));
}

double MonstruoFinalComponent::x() const
{
    // The container is gone after removeFromScene, and the position then reads as 0.
    return _container ? _container->x() : 0.0;
}

double MonstruoFinalComponent::y() const
{
    return _container ? _container->y() : 0.0;
}

void MonstruoFinalComponent::sendMessage(const std::string& message)
{
    // The message has no sender and is handled at once, within this call.
    handleMessage(kit::Message({}, weak_from_this(), message));
}

double MonstruoFinalComponent::getProperty(std::string_view name) const
{
    if (name == "posX") {
        return posX;
    }
    if (name == "posY") {
        return posY;
    }
    throw std::invalid_argument("MonstruoFinalComponent: no hay propiedad " + std::string(name));
}

void MonstruoFinalComponent::setProperty(std::string_view name, double value)
{
    if (name == "posX") {
        // A write arriving after removal is ignored, yet an unknown name still throws in either
        // condition.
        if (!_removed) {
            posX = value;
        }
        return;
    }
    if (name == "posY") {
        if (!_removed) {
            posY = value;
        }
        return;
    }
    throw std::invalid_argument("MonstruoFinalComponent: no hay propiedad " + std::string(name));
}

void MonstruoFinalComponent::update(double elapsed)
{
    if (_removed) {
        return;
    }
    // A dying boss still follows the camera but no longer thinks or tests the hero. The sparks are
    // parked here because the fatal hit places them in view after morir has run.
    if (_removing) {
        colocar();
        aparcarChispas();
        return;
    }
    if (_active) {
        Agent::update(elapsed);
        colocar();
        // Going past the left limit marks the boss for removal without a death: no coins, no clip
        // and no end of stage.
        if (_container->x() < LIMITE_ELIMINAR && !_removeMe) {
            _removeMe = true;
        }
        // Parking comes before the beam test, so a hit in this same frame finds particlesStarted
        // false and starts the emitter again in view.
        if (hitting == 0 && particlesStarted) {
            aparcarChispas();
            particlesStarted = false;
        }
        pruebaLuz();
        pruebaToque();
        if (_juego.barraMonstruo) {
            _juego.barraMonstruo->setBarraMonstruo(life, MAX_LIFE);
        }
    } else {
        // Placing comes before waking, so the container is already at its screen position when it
        // joins the scene.
        colocar();
        if (_juego.llegadoFinal) {
            despertar();
        }
    }
    // The frame of the hit counts too: a value of 2 set by pruebaLuz falls to 1 now and to 0 next
    // frame, and the frame after that parks the sparks.
    if (hitting > 0) {
        --hitting;
    }
}

void MonstruoFinalComponent::colocar()
{
    // Map to screen: posX 1500 with the camera at 1100 gives x 400.
    _container->setX(posX - _juego.cameraX());
    _container->setY(posY - _juego.cameraY());
}

void MonstruoFinalComponent::aparcarChispas()
{
    if (mParticleSystem) {
        mParticleSystem->setX(0.0);
        mParticleSystem->setY(APARCADO_Y);
    }
}

// _active is set at once, so beam and touch already count during the fade, although crearIA waits
// for its end.
void MonstruoFinalComponent::despertar()
{
    _active = true;
    addToScene();
    ponerAnimacion(_animacionDespertar);
    // Made transparent in the same call that adds it, so the boss is not drawn opaque before the
    // fade.
    _container->setAlpha(0.0);
    if (Global::sGrito1) {
        kit::BAudioManager::playSound(Global::sGrito1);
    }
    platform::TweenOptions aparicion;
    aparicion.onComplete = _vida.guard([this] { onFinAparicion(); });
    Global::tweens().to(_container, SEGUNDOS_APARICION, {{"alpha", 1.0}}, std::move(aparicion));
    _juego.mostrarBarraMonstruo(_numeroBarra);
    _juego.ponerMusicaMonstruo();
}

void MonstruoFinalComponent::onFinAparicion()
{
    // A boss killed during the fade must not receive states or become the active component.
    if (_removing || _removed) {
        return;
    }
    crearIA();
    _juego.setActiveComponent(std::static_pointer_cast<Component>(shared_from_this()));
}

void MonstruoFinalComponent::addToScene()
{
    if (_removed) {
        return;
    }
    // The emitter doubles as the mark of a first call: clips join the juggler once, and a later
    // call only adds the container to its layer again. Clips created after the first call are not
    // registered here.
    if (!mParticleSystem) {
        const auto& chispas = ParticulasCompartidas::get("GlimboMonstruo1Config", "GlimboMonstruo1Particle");
        mParticleSystem = std::make_shared<platform::ParticleEmitter>(chispas.config, chispas.texture);
        mParticleSystem->setX(0.0);
        mParticleSystem->setY(CHISPAS_Y);
        _container->addChild(mParticleSystem);
        auto& juggler = Global::juggler();
        juggler.add(mParticleSystem);
        for (const auto& entry : _clips) {
            juggler.add(entry.second);
        }
    }
    capa().addChild(_container);
}

platform::DisplayObjectContainer& MonstruoFinalComponent::capa()
{
    return *_juego.containerEnemigos;
}

void MonstruoFinalComponent::removeFromScene()
{
    if (_removed) {
        return;
    }
    // Set first, so that later updates, property writes and a repeated call return early.
    _removed = true;
    // Disarms the guarded callbacks of the tweens and the timeout.
    _vida.reset();
    // Without a runtime there are no tweens, scheduler or juggler to unregister from, but the
    // display objects are still released below. The container and clips must still exist in this
    // block, since they identify what to remove.
    if (Global::runtime != nullptr) {
        auto& tweens = Global::tweens();
        tweens.killTweensOf(*this);
        tweens.killTweensOf(*_container);
        if (_timeoutFin != 0) {
            Global::scheduler().clear(_timeoutFin);
        }
        auto& juggler = Global::juggler();
        if (mParticleSystem) {
            juggler.remove(*mParticleSystem);
        }
        for (const auto& entry : _clips) {
            juggler.remove(*entry.second);
        }
    }
    _timeoutFin = 0;
    if (mParticleSystem) {
        mParticleSystem->removeFromParent(true);
        mParticleSystem.reset();
    }
    for (const auto& entry : _clips) {
        entry.second->removeFromParent(true);
    }
    _clips.clear();
    _currentAnimation.reset();
    _container->removeFromParent(true);
    _container.reset();
}

void MonstruoFinalComponent::ponerAnimacion(int kind)
{
    const auto& nuevo = clip(kind);
    // Asking for the clip already shown does not rewind it, so callers may repeat the request.
    if (nuevo == _currentAnimation) {
        return;
    }
    mostrarClip(nuevo, kind == _animacionMorir);
}

void MonstruoFinalComponent::mostrarClip(const std::shared_ptr<platform::MovieClip>& nuevo, bool encima)
{
    if (_currentAnimation) {
        _currentAnimation->removeFromParent();
    }
    _currentAnimation = nuevo;
    nuevo->setCurrentFrame(0);
    nuevo->play();
    // The death clip covers the sparks; other clips go directly beneath the emitter. The old clip
    // has been taken out by now, so the emitter's index is current.
    if (encima || !mParticleSystem) {
        _container->addChild(nuevo);
    } else {
        _container->addChildAt(nuevo, _container->getChildIndex(*mParticleSystem));
    }
}

void MonstruoFinalComponent::sortearSiguienteAtaque()
{
    cnt_next_ataque = kit::BRandom::getInt(MIN_CNT_NEXT_ATAQUE, MAX_CNT_NEXT_ATAQUE);
}

void MonstruoFinalComponent::setFacing(double scale)
{
    _container->setScaleX(scale);
}

// Moves the boss through its posX and posY properties; colocar turns them into screen positions on
// the next update. The boss must be owned by a std::shared_ptr, and onComplete is dropped once the
// boss has been removed.
void MonstruoFinalComponent::tweenPosicion(double seconds,
                                           std::vector<std::pair<std::string, double>> properties,
                                           std::function<double(double)> ease,
                                           std::function<void()> onComplete)
{
    platform::TweenOptions options;
    options.ease = std::move(ease);
    options.onComplete = _vida.guard(std::move(onComplete));
    Global::tweens().to(shared_from_this(), seconds, std::move(properties), std::move(options));
}

std::optional<platform::Rectangle> MonstruoFinalComponent::getBounds()
{
    // No clip on display means no rectangle, so the beam cannot hit.
    if (!_currentAnimation || !_currentAnimation->parent()) {
        return std::nullopt;
    }
    auto bounds = _currentAnimation->getBounds(&_juego);
    bounds.x += margenIzquierdo();
    bounds.width += margenAncho();
    // The width margin is added, so a kind narrows the rectangle by returning a negative value.
    bounds.y += BOUNDS_ARRIBA;
    // Top and bottom each lose 50: y 200 with height 300 becomes y 250 with height 200, moving the
    // bottom edge from 500 to 450.
    bounds.height -= BOUNDS_ALTO;
    return bounds;
}

void MonstruoFinalComponent::pruebaLuz()
{
    const auto& prota = _juego.prota;
    if (!prota || !prota->disparando) {
        return;
    }
    const auto bounds = getBounds();
    if (bounds && prota->disparoBounds.intersects(*bounds)) {
        hit();
    }
}

void MonstruoFinalComponent::pruebaToque()
{
    const auto& prota = _juego.prota;
    // The hero cannot be touched while cntNoMorir is not zero.
    if (!prota || !prota->_container || prota->cntNoMorir != 0) {
        return;
    }
    const double dx = std::abs(_container->x() - prota->_container->x());
    const double dy = std::abs(_container->y() + DESPLAZAMIENTO_TOQUE_Y - prota->_container->y());
    // Both distances must be strictly below the reach, which makes the touch area a square around
    // the shifted centre.
    if (dx < DISTANCIA_TOQUE && dy < DISTANCIA_TOQUE) {
        golpearProta();
    }
}

void MonstruoFinalComponent::golpearProta()
{
    auto& prota = *_juego.prota;
    // The argument is the hero's side: -1 with the hero at 300 and the boss at 420, and 1 when he
    // is to the right or at the same x.
    prota.recibirGolpe(prota._container->x() < _container->x() ? -1 : 1);
    sendMessage("HIT");
}

void MonstruoFinalComponent::hit()
{
    --life;
    // _removing keeps death to a single run: with life 1 this hit kills, and further hits only
    // lower the number.
    if (life <= 0 && !_removing) {
        morir();
    }
    hitting = FRAMES_CHISPAS;
    if (mParticleSystem) {
        if (!particlesStarted) {
            mParticleSystem->start();
            particlesStarted = true;
        }
        mParticleSystem->setX(0.0);
        mParticleSystem->setY(CHISPAS_Y);
    }
}

void MonstruoFinalComponent::morir()
{
    // The kind's hook runs while the current state is still in place and _removing is not yet set.
    antesDeMorir();
    _removing = true;
    stateMachine().changeState(nullptr);
    ponerAnimacion(_animacionMorir);
    if (Global::sMorir) {
        Global::sMorir->setVolume(Global::VOLUMEN_JEFE);
        kit::BAudioManager::playSound(Global::sMorir);
    }
    // Stops a fade still in progress, and with it the call that would create the states.
    Global::tweens().killTweensOf(*_container);
    for (const int kind : MONEDAS) {
        _juego.addMoneda(kind, static_cast<int>(posX), static_cast<int>(posY));
    }
    _juego.muertoMonstruo = true;
    _timeoutFin = Global::scheduler().setTimeout(MS_FIN_ESCENARIO, _vida.guard([this] {
        // The timeout has fired, so its id is cleared and removeFromScene will not try to cancel
        // it.
        _timeoutFin = 0;
        _removeMe = true;
        _juego.addFinEscenario();
    }));
    _juego.matarLanzados();
}

} // namespace game
