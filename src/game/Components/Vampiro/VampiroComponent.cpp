/*
 * Builds the vampire's clips and states and supplies the steps those states share: the walk with
 * its countdown, the poof and the settling to the floor. The current state decides whether the
 * beam works and which death clip is used. One counter, nextTransformacion, serves both forms and
 * is redrawn each time it runs out. The poof lives outside the vampire's container, so it is
 * positioned, eased and removed separately.
 */
#include "game/Components/Vampiro/VampiroComponent.hpp"

#include "game/Assets.hpp"
#include "game/Components/Monstruo/AtacandoState.hpp"
#include "game/Components/Monstruo/MoviendoState.hpp"
#include "game/Components/Vampiro/AtacandoMurcielagoState.hpp"
#include "game/Components/Vampiro/MoviendoMurcielagoState.hpp"
#include "game/Components/Vampiro/Transformacion1State.hpp"
#include "game/Components/Vampiro/Transformacion2State.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/particles/ParticleEmitter.hpp"
#include "platform/tween/Tweener.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace game {

namespace {

// Selector under which the poof is kept with the body clips (never shown by ponerAnimacion).
constexpr int PLOF = 9;
constexpr double FPS_TRANSFORMACION = 8.0;
constexpr double FPS_MOVER = 12.0;
constexpr double FPS_ATACAR = 15.0;
constexpr double FPS_MORIR = 12.0;
// The poof is the last two frames of the vampire's transformation; the bat's last two are unused.
constexpr std::size_t FRAMES_PLOF = 2;

using Frames = std::vector<std::shared_ptr<platform::Texture>>;

// Insists on three frames because the constructor cuts the last two off and the clip needs at
// least one left. With 6 frames the clip gets 4, half a second at 8 frames a second.
Frames transformacion(const std::string& prefijo)
{
    auto frames = Assets::getTextures("Vampiro_Sheet_BMP", "Vampiro_Sheet_XML", prefijo);
    if (frames.size() <= FRAMES_PLOF) {
        throw std::runtime_error("Vampiro_Sheet_XML: \"" + prefijo + "\" tiene " +
                                 std::to_string(frames.size()) + " frames; hacen falta al menos 3");
    }
    return frames;
}

} // namespace

const TipoMonstruo& VampiroComponent::tipoVampiro()
{
    // Built on the first call and kept until the program ends, so the reference passed to the base
    // constructor stays valid; every vampire shares it.
    static const TipoMonstruo tipo{.atlas = "Vampiro",
                                   .life = 80,
                                   .VEL_X = 0.7,
                                   .fpsAndar = FPS_MOVER,
                                   .prefijoAndar = "andar_vampiro",
                                   .prefijoAtacar = "atacar_vampiro",
                                   .prefijoMorir = "morir_vampiro",
                                   .monedas = {1, 2, 3, 4}};
    return tipo;
}

VampiroComponent::VampiroComponent(int /*x*/, int y, int minX, int maxX, int minY, int maxY,
                                   JuegoScene& juego, int SPAWN_CAMERA_Y, bool lanzado_)
    : MonstruoLanzable(juego, tipoVampiro(), lanzado_, minX, maxX, kit::BRandom::getInt(minX, maxX),
                       y + SPAWN_CAMERA_Y),
      initPosY(y + SPAWN_CAMERA_Y), _minY(minY), _maxY(maxY)
{
    const Frames trans1 = transformacion("trans_vampiro");
    const Frames trans2 = transformacion("trans_murcielago");
    _transformacion_1_vampiro = crearClip(
        TRANSFORMACION_1, Frames(trans1.begin(), trans1.end() - FRAMES_PLOF), FPS_TRANSFORMACION, false);
    _plof = crearClip(PLOF, Frames(trans1.end() - FRAMES_PLOF, trans1.end()), FPS_TRANSFORMACION, false);
    _mover_murcielago = crearClip(MOVER_MURCIELAGO, "andar_murcielago", FPS_MOVER, true);
    _atacar_murcielago = crearClip(ATACAR_MURCIELAGO, "atacar_murcielago", FPS_ATACAR, false);
    _transformacion_2_vampiro = crearClip(
        TRANSFORMACION_2, Frames(trans2.begin(), trans2.end() - FRAMES_PLOF), FPS_TRANSFORMACION, false);
    _morir_murcielago = crearClip(MORIR_MURCIELAGO, "morir_murcielago", FPS_MORIR, false);
    // The poof shrinks about its middle.
    _plof->setX(0.0);
    _plof->setY(0.0);
    _plof->setPivotX(_plof->width() / 2.0);
    _plof->setPivotY(_plof->height() / 2.0);
    nextTransformacion = kit::BRandom::getInt(MIN_TRANSFORMACION, MAX_TRANSFORMACION);
}

void VampiroComponent::crearIA()
{
    // One object per state for each vampire: sensibleALuz and selectorMorir compare pointers, so a
    // second instance of a state would not be recognised.
    moviendoVampiroState = std::make_shared<Monstruo::MoviendoState>();
    atacandoVampiroState = std::make_shared<Monstruo::AtacandoState>();
    transformacion1State = std::make_shared<Vampiro::Transformacion1State>();
    moviendoMurcielagoState = std::make_shared<Vampiro::MoviendoMurcielagoState>();
    atacandoMurcielagoState = std::make_shared<Vampiro::AtacandoMurcielagoState>();
    transformacion2State = std::make_shared<Vampiro::Transformacion2State>();
    // The inherited pointers must name the same objects as the vampire's own two, and be set
    // before the first state is entered.
    moviendoState = moviendoVampiroState;
    atacandoState = atacandoVampiroState;
    stateMachine().changeState(moviendoVampiroState);
}

void VampiroComponent::mover()
{
    MonstruoComponent::mover();
    // Runs after the base walk, so a turn made in this frame shows at once. The scale is written
    // only when it differs, and the emitter, when there is one, is mirrored along with the
    // container.
    if (direccion == 1.0 && _container->scaleX() != 1.0) {
        _container->setScaleX(1.0);
        if (mParticleSystem) {
            mParticleSystem->setScaleX(1.0);
        }
    } else if (direccion == -1.0 && _container->scaleX() != -1.0) {
        _container->setScaleX(-1.0);
        if (mParticleSystem) {
            mParticleSystem->setScaleX(-1.0);
        }
    }
    nextTransformacion -= 1;
    if (nextTransformacion <= 0) {
        // Drawn here for the bat's flight, which counts the same field down; left at 0, it would
        // end that flight on its first update.
        nextTransformacion = kit::BRandom::getInt(MIN_TRANSFORMACION, MAX_TRANSFORMACION);
        stateMachine().changeState(transformacion1State);
    }
}

bool VampiroComponent::sensibleALuz() const
{
    const auto& estado = stateMachine().currentState();
    // Before the first state is set the beam works, as it does on foot and in flight.
    return !estado || (estado != transformacion1State && estado != transformacion2State);
}

int VampiroComponent::selectorMorir() const
{
    const auto& estado = stateMachine().currentState();
    // Both transformations count as the bat, whichever way they go, so a vampire killed while
    // turning back on foot still dies as a bat.
    const bool murcielago = estado && (estado == transformacion1State || estado == moviendoMurcielagoState ||
                                       estado == atacandoMurcielagoState || estado == transformacion2State);
    return murcielago ? MORIR_MURCIELAGO : MORIR_VAMPIRO;
}

void VampiroComponent::ponerPlof()
{
    auto& tweens = Global::tweens();
    // A poof still shrinking starts over: its old tween must not take the new one away.
    tweens.killTweensOf(*_plof);
    // An interrupted poof may have been left part shrunk, so the full size is restored before it
    // is shown again.
    _plof->setScaleX(1.0);
    _plof->setScaleY(1.0);
    addedPlof = true;
    _plof->stop();
    _plof->play();
    _juego.containerEnemigos->addChild(_plof);
    // The cast drops the fraction: 312.8 becomes 312. The point is stored because the vampire
    // moves on while the poof stays.
    posPlofX = static_cast<int>(posX);
    posPlofY = static_cast<int>(posY);
    platform::TweenOptions options;
    options.delay = PLOF_RETARDO;
    options.ease = platform::Ease::elasticIn(PLOF_AMPLITUD, PLOF_PERIODO);
    // The guard ties the completion to _vidaPlof: once removeFromScene resets it, this code no
    // longer runs and so does not touch a vampire that has left.
    options.onComplete = _vidaPlof.guard([this] {
        addedPlof = false;
        _plof->removeFromParent();
    });
    // With the delay included, the poof is gone 0.7 s after this call.
    tweens.to(_plof, PLOF_SEGUNDOS, {{"scaleX", 0.0}, {"scaleY", 0.0}}, std::move(options));
}

void VampiroComponent::asentarse()
{
    // shared_from_this needs a vampire already owned by a shared_ptr, so this cannot be called
    // from the constructor. The tween reaches posY by its property name.
    Global::tweens().to(shared_from_this(), SEGUNDOS_ASENTARSE, {{"posY", initPosY}});
}

void VampiroComponent::colocarExtras()
{
    if (addedPlof) {
        // Map point less camera: a poof at 820 with the camera at 600 is drawn at 220. It has to
        // be worked out again whenever the camera moves, or the poof would slide with the view.
        _plof->setX(posPlofX - _juego.cameraX());
        _plof->setY(posPlofY - _juego.cameraY());
    }
}

void VampiroComponent::removeFromScene()
{
    // A second call returns here, so the poof and the base removal are handled once.
    if (removed()) {
        return;
    }
    vuelo.detener();
    // Reset even when there is no runtime; the tweener is asked to drop the tween only while the
    // runtime exists.
    _vidaPlof.reset();
    if (Global::runtime != nullptr) {
        Global::tweens().killTweensOf(*_plof);
    }
    addedPlof = false;
    _plof->removeFromParent();
    MonstruoLanzable::removeFromScene();
}

} // namespace game
