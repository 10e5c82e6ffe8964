/*
 * Runs the life common to the monsters: asleep until the screen nears, active under a state
 * machine, dying, then removed. update moves the monster through its state, places the container
 * from map position and camera, then tests the hero for nearness, beam and touch. Damage goes
 * through hit to matar, which shows the death clip, pays the coins and starts a timer that sets
 * _removeMe. removeFromScene ends timers, listeners and animations, and runs its work once.
 */
#include "game/Components/Monstruo/MonstruoComponent.hpp"

#include "game/Assets.hpp"
#include "game/Components/Monstruo/AtacandoState.hpp"
#include "game/Components/Monstruo/MoviendoState.hpp"
#include "game/Components/Monstruo/ParticulasCompartidas.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/bfIA/messages/Message.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/core/Event.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

// Where the sparks show: 40 pixels below the container's centre.
constexpr double CHISPAS_Y = 40.0;
// Parked emitters keep emitting far out of view: above while alive, below once dead.
constexpr double APARCADO_Y = -100000.0;
constexpr double APARCADO_MUERTO_Y = 100000.0;

// The hero tests, in screen pixels. The monster's reference point is 25 below its centre.
constexpr double DESPLAZAMIENTO_Y_PROTA = 25.0;
// Nearer than 50 pixels no turn message is sent, so a monster overlapping the hero does not keep
// flipping.
constexpr double GIRO_MIN_X = 50.0;
constexpr double GIRO_MAX_X = 150.0;
constexpr double GIRO_MAX_Y = 75.0;
constexpr double CONTACTO_MAX_Y = 50.0;

// The hit box's trims of the shown clip's bounds.
constexpr double BOUNDS_IZQUIERDA = 25.0;
// The height loses twice the top trim, so 50 pixels go at the top and 50 at the bottom, while the
// width loses 25 on the left only. A clip of 120 by 160 at (200, 100) gives a box of 95 by 60 at
// (225, 150).
constexpr double BOUNDS_ARRIBA = 50.0;
constexpr double BOUNDS_ALTO = 100.0;

constexpr double FPS_ATACAR = 15.0;
constexpr double FPS_MORIR = 12.0;

const ParticulasCompartidas& chispas()
{
    return ParticulasCompartidas::get("GlimboConfig", "GlimboParticle");
}

} // namespace

const platform::ParticleConfig& MonstruoComponent::drugsConfig()
{
    return chispas().config;
}

const std::shared_ptr<platform::Texture>& MonstruoComponent::drugsTexture()
{
    return chispas().texture;
}

// Only the walking clip loops; attacking and dying play through once. The stage listeners capture
// this, so they are wrapped by _vida, which removeFromScene resets to silence them.
MonstruoComponent::MonstruoComponent(JuegoScene& juego, const TipoMonstruo& tipo, bool lanzado_, int minX_,
                                     int maxX_, double posX_, double posY_)
    : _juego(juego), VEL_X(tipo.VEL_X), posX(posX_), posY(posY_), life(tipo.life), lanzado(lanzado_),
      _tipo(tipo), _minX(minX_), _maxX(maxX_), _siempreIzquierda(tipo.siempreIzquierda)
{
    _container = std::make_shared<kit::BFSprite>();
    _mover = crearClip(MOVER, tipo.prefijoAndar, tipo.fpsAndar, true);
    _atacar = crearClip(ATACAR, tipo.prefijoAtacar, FPS_ATACAR, false);
    _morir = crearClip(MORIR, tipo.prefijoMorir, FPS_MORIR, false);
    _container->addEventListener(platform::Event::ADDED_TO_STAGE,
                                 _vida.guard([this](platform::Event&) { onAddedToStage(); }));
    _container->addEventListener(platform::Event::REMOVED_FROM_STAGE,
                                 _vida.guard([this](platform::Event&) { onRemovedFromStage(); }));
}

MonstruoComponent::~MonstruoComponent() = default;

std::shared_ptr<platform::MovieClip> MonstruoComponent::crearClip(int selector, std::string_view prefix,
                                                                  double fps, bool loop)
{
    const std::string stem = _tipo.atlas;
    return crearClip(selector, Assets::getTextures(stem + "_Sheet_BMP", stem + "_Sheet_XML", prefix), fps,
                     loop);
}

std::shared_ptr<platform::MovieClip>
MonstruoComponent::crearClip(int selector, std::vector<std::shared_ptr<platform::Texture>> frames, double fps,
                             bool loop)
{
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), fps);
    clip->setLoop(loop);
    clip->setSmoothing(Global::suavizadoValue);
    // Centres the clip on the container's origin, so flipping scaleX mirrors the monster in place.
    // The offset is taken from the clip's size at creation.
    clip->setX(-clip->width() / 2.0);
    clip->setY(-clip->height() / 2.0);
    _clips.emplace_back(selector, clip);
    return clip;
}

double MonstruoComponent::x() const
{
    return _container->x();
}

double MonstruoComponent::y() const
{
    return _container->y();
}

double MonstruoComponent::scaleX() const
{
    return _container->scaleX();
}

double MonstruoComponent::scaleY() const
{
    return _container->scaleY();
}

void MonstruoComponent::setScaleX(double value)
{
    _container->setScaleX(value);
}

void MonstruoComponent::setScaleY(double value)
{
    _container->setScaleY(value);
}

double MonstruoComponent::getProperty(std::string_view name) const
{
    if (name == "posX") {
        return posX;
    }
    if (name == "posY") {
        return posY;
    }
    if (name == "scaleX") {
        return scaleX();
    }
    if (name == "scaleY") {
        return scaleY();
    }
    throw std::invalid_argument("a monster has no numeric property \"" + std::string(name) + "\"");
}

// Once the monster is removed, writes are dropped without an error, so something still driving a
// property can finish harmlessly. Before that, an unknown name throws.
void MonstruoComponent::setProperty(std::string_view name, double value)
{
    if (_removed) {
        return;
    }
    if (name == "posX") {
        posX = value;
    } else if (name == "posY") {
        posY = value;
    } else if (name == "scaleX") {
        setScaleX(value);
    } else if (name == "scaleY") {
        setScaleY(value);
    } else {
        throw std::invalid_argument("a monster has no numeric property \"" + std::string(name) + "\"");
    }
}

void MonstruoComponent::sendMessage(const std::string& message)
{
    handleMessage(kit::Message({}, weak_from_this(), message));
}

void MonstruoComponent::colocar(double desplazamiento)
{
    _container->setX(posX - _juego.cameraX() + desplazamiento);
    _container->setY(posY - _juego.cameraY());
}

// Before addToScene there is no emitter and this does nothing. The emitter's position is relative
// to the container, its parent.
void MonstruoComponent::aparcarChispas(double y)
{
    if (mParticleSystem) {
        mParticleSystem->setEmitterX(0.0);
        mParticleSystem->setEmitterY(y);
    }
}

void MonstruoComponent::update(double elapsed)
{
    // A dying monster no longer thinks, hurts or takes the beam. It is still placed each frame, so
    // the corpse scrolls with the map.
    if (_removing) {
        colocar(desplazamientoX());
        aparcarChispas(APARCADO_Y);
        colocarExtras();
        return;
    }
    if (active) {
        // The state moves posX first, so the container is placed at this frame's position before
        // the tests below read it.
        Agent::update(elapsed);
        colocar(desplazamientoX());
        if (_container->x() < _tipo.umbralEliminar && !_removeMe) {
            _removeMe = true;
        }
        // The sparks are moved out of sight and not stopped; clearing the flag lets the next hit
        // start them again.
        if (hitting == 0 && particlesStarted) {
            aparcarChispas(APARCADO_Y);
            particlesStarted = false;
        }
        colocarExtras();
        updateInteraccionProta();
    } else if (lanzado && _tipo.ramaLanzado) {
        // In flight there is no state yet: the machine does nothing, but the beam and the touch count.
        Agent::update(elapsed);
        colocar(desplazamientoX());
        updateInteraccionProta();
    } else {
        // A sleeping monster only follows the camera, and wakes once its screen x drops below
        // _zonaDespertar.
        colocar(0.0);
        if (_container->x() < _zonaDespertar) {
            activar();
        }
    }
    if (hitting > 0) {
        --hitting;
    }
    if (cntAtacar > 0) {
        --cntAtacar;
    }
}

void MonstruoComponent::activar()
{
    if (_removing || active || _removed) {
        return;
    }
    // Set before the steps below, so a repeated call returns at once and cannot build a second set
    // of states.
    active = true;
    crearIA();
    addToScene();
    _juego.setActiveComponent(*this);
}

void MonstruoComponent::crearIA()
{
    moviendoState = std::make_shared<Monstruo::MoviendoState>();
    atacandoState = std::make_shared<Monstruo::AtacandoState>();
    stateMachine().changeState(moviendoState);
}

void MonstruoComponent::entrarMoviendo()
{
    if (_siempreIzquierda) {
        direccion = -1.0;
    } else {
        // The draw has 1001 values: 0 to 499 go left and 500 to 1000 go right.
        direccion = kit::BRandom::getInt(0, 1000) < 500 ? -1.0 : 1.0;
    }
    _container->setScaleX(direccion);
}

// Each end is tested only while walking towards it, so a monster outside its range walks back in
// without flipping every frame. The position is clamped at the turn: with _minX at 100, a step of
// 1.5 left from 101 reaches 99.5, is set to 100 and turns right. An end whose noLimit flag is set
// does not turn it.
void MonstruoComponent::mover()
{
    posX += VEL_X * direccion;
    if (direccion == -1.0 && posX <= _minX && !noLimitMinX) {
        direccion = 1.0;
        posX = _minX;
        _container->setScaleX(1.0);
        if (mParticleSystem) {
            mParticleSystem->setScaleX(1.0);
        }
    } else if (direccion == 1.0 && posX >= _maxX && !noLimitMaxX) {
        direccion = -1.0;
        posX = _maxX;
        _container->setScaleX(-1.0);
        if (mParticleSystem) {
            mParticleSystem->setScaleX(-1.0);
        }
    }
}

void MonstruoComponent::addToScene()
{
    if (addedToScene || _removed) {
        return;
    }
    addedToScene = true;
    // A thrown monster can enter the scene before any state has picked a clip, so it gets the
    // walking one here.
    if (lanzado) {
        ponerAnimacion(MOVER);
    }
    // Seeded from the start point: deterministic for the tests' pictures, different per monster.
    const auto seed = static_cast<std::uint32_t>(std::lround(std::abs(posX) * 31.0 + std::abs(posY)));
    mParticleSystem = std::make_shared<platform::ParticleEmitter>(drugsConfig(), drugsTexture(), seed);
    // Placed but not started: the first hit starts the sparks.
    aparcarChispas(CHISPAS_Y);
    _container->addChild(mParticleSystem);
    Global::juggler().add(mParticleSystem);
    // Comes last because joining the stage fires onAddedToStage, which puts the clips on the
    // animation clock.
    insertarContenedor();
}

void MonstruoComponent::insertarContenedor()
{
    _juego.containerEnemigos->addChild(_container);
}

void MonstruoComponent::ponerAnimacion(int kind)
{
    std::shared_ptr<platform::MovieClip> clip;
    // The first clip registered for a selector wins; a later one with the same selector is not
    // reached.
    for (const auto& [selector, candidate] : _clips) {
        if (selector == kind) {
            clip = candidate;
            break;
        }
    }
    if (!clip) {
        throw std::out_of_range("the monster of atlas " + _tipo.atlas + " has no clip for selector " +
                                std::to_string(kind));
    }
    // Asking for the clip already on show leaves it running, so a repeated request does not
    // restart it.
    if (clip == _currentAnimation) {
        return;
    }
    if (_currentAnimation) {
        _container->removeChild(_currentAnimation);
    }
    _currentAnimation = clip;
    clip->stop();
    clip->play();
    // Index 0 keeps the clip beneath the sparks, which are a child of the same container.
    _container->addChildAt(clip, 0);
}

void MonstruoComponent::updateInteraccionProta()
{
    const auto& prota = _juego.prota;
    if (!prota || !prota->_container) {
        return;
    }
    const double mx = _container->x();
    const double my = _container->y();
    const double hx = prota->_container->x();
    const double dy = std::abs(my + DESPLAZAMIENTO_Y_PROTA - prota->_container->y());

    if (_tipo.pruebaGiro) {
        const double izquierda = mx - hx;
        const double derecha = hx - mx;
        // The two distances are opposites, so at most one message goes out. A monster at 300 and a
        // hero at 200 give 100 to the left, which sends CERCA_IZQUIERDA if the heights differ by
        // less than 75.
        if (GIRO_MIN_X < izquierda && izquierda < GIRO_MAX_X && dy < GIRO_MAX_Y) {
            sendMessage("CERCA_IZQUIERDA");
        } else if (GIRO_MIN_X < derecha && derecha < GIRO_MAX_X && dy < GIRO_MAX_Y) {
            sendMessage("CERCA_DERECHA");
        }
    }

    if (sensibleALuz() && prota->disparando) {
        if (const auto bounds = getBounds(); bounds && prota->disparoBounds.intersects(*bounds)) {
            // The beam hits once for each update it overlaps the box, so life is in effect a
            // number of frames under the light.
            hit();
        }
    }

    // A hero whose cntNoMorir is still running is not struck, and the monster gets no HIT message
    // either.
    if (puedeGolpear() && prota->cntNoMorir == 0 && std::abs(mx - hx) < _tipo.distanciaContacto &&
        dy < CONTACTO_MAX_Y) {
        prota->recibirGolpe(hx < mx ? -1 : 1);
        sendMessage("HIT");
    }
}

std::optional<platform::Rectangle> MonstruoComponent::getBounds()
{
    if (!_currentAnimation) {
        return std::nullopt;
    }
    // The bounds are taken relative to the scene, the space in which they are compared with the
    // beam.
    auto bounds = _currentAnimation->getBounds(&_juego);
    bounds.x += BOUNDS_IZQUIERDA;
    bounds.width -= BOUNDS_IZQUIERDA;
    bounds.y += BOUNDS_ARRIBA;
    bounds.height -= BOUNDS_ALTO;
    return bounds;
}

void MonstruoComponent::hit()
{
    --life;
    // Further hits at zero or less call matar again, which returns at once for a dying monster.
    if (life <= 0) {
        matar();
    }
    hitting = FRAMES_CHISPAS;
    if (mParticleSystem) {
        if (!particlesStarted) {
            mParticleSystem->start();
            particlesStarted = true;
        }
        // Runs after matar has parked the sparks, so the killing blow also brings them back, until
        // the next update parks them again.
        aparcarChispas(CHISPAS_Y);
    }
}

void MonstruoComponent::matar()
{
    // A boss's death reaches monsters that are already dying: they were paid for once.
    if (_removing || _removed) {
        return;
    }
    // Set before the payout, so a second call cannot drop the coins twice or start another timer.
    _removing = true;
    aparcarChispas(APARCADO_MUERTO_Y);
    ponerAnimacion(selectorMorir());
    if (Global::sMorir) {
        Global::sMorir->setVolume(Global::VOLUMEN_MONSTRUO);
        kit::BAudioManager::playSound(Global::sMorir);
    }
    // Thrown monsters pay nothing; the others drop one coin for each launch kind in their list, at
    // the map position cut to whole pixels.
    if (!lanzado) {
        for (const int kind : _tipo.monedas) {
            _juego.addMoneda(kind, static_cast<int>(posX), static_cast<int>(posY));
        }
    }
    // Removal waits for this timer and not for the end of the death clip. The guard keeps the
    // callback from touching a monster that has already been removed.
    _timeoutEliminar = Global::scheduler().setTimeout(MS_ELIMINAR, _vida.guard([this] { _removeMe = true; }));
}

void MonstruoComponent::onAddedToStage()
{
    auto& juggler = Global::juggler();
    for (const auto& entry : _clips) {
        juggler.add(entry.second);
    }
}

void MonstruoComponent::onRemovedFromStage()
{
    // The runtime may already be gone when the stage is taken down, and then there is no clock to
    // leave.
    if (Global::runtime == nullptr) {
        return;
    }
    auto& juggler = Global::juggler();
    for (const auto& entry : _clips) {
        juggler.remove(*entry.second);
    }
}

void MonstruoComponent::removeFromScene()
{
    if (_removed) {
        return;
    }
    // Set first, so a repeated call cannot lower cntLanzados twice or dispose of the clips again.
    _removed = true;
    // Ends the removal timeout and the stage listeners: nothing of this monster runs from here on.
    _vida.reset();
    const bool conRuntime = Global::runtime != nullptr;
    // Zero means no removal timer was started, as for a monster taken out while alive.
    if (conRuntime && _timeoutEliminar != 0) {
        Global::scheduler().clear(_timeoutEliminar);
    }
    if (mParticleSystem) {
        _container->removeChild(mParticleSystem);
        if (conRuntime) {
            Global::juggler().remove(*mParticleSystem);
        }
        mParticleSystem->dispose();
        mParticleSystem.reset();
    }
    if (lanzado) {
        --_juego.cntLanzados;
    }
    for (const auto& entry : _clips) {
        // With _vida reset, onRemovedFromStage no longer runs, so the clips must be taken off the
        // clock here.
        if (conRuntime) {
            Global::juggler().remove(*entry.second);
        }
        entry.second->dispose();
    }
    _currentAnimation.reset();
    // The container goes last, after its emitter and clips are off the clock and disposed of.
    _container->removeFromParent(true);
}

} // namespace game
