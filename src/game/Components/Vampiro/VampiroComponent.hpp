#pragma once

#include "game/Components/Monstruo/MonstruoLanzable.hpp"
#include "game/Components/Vuelo/VueloCaja.hpp"
#include "platform/core/LifeToken.hpp"

namespace game {

// The vampire (map object "vampiro", also thrown by the third boss): on foot it walks its range
// like the template's walkers; after 90 to 150 frames of movement it turns into a bat in a puff of
// smoke, flies a box by the box-wander flight, and later turns back and settles to its floor. The
// beam has no effect during either transformation. It dies in the form it is in; four coins.
//
// Its forms and states: on foot the template's moving and attacking states (moviendoState,
// atacandoState) with the vampire's walk step (mover); Vampiro::Transformacion1State to the bat;
// Vampiro::MoviendoMurcielagoState and Vampiro::AtacandoMurcielagoState in flight;
// Vampiro::Transformacion2State back on foot. The heading tween, the settle tween and the poof's
// tween do nothing once the vampire has been removed.
class VampiroComponent final : public MonstruoLanzable {
public:
    // Selectors of ponerAnimacion.
    static constexpr int MOVER_VAMPIRO = MOVER;
    static constexpr int ATACAR_VAMPIRO = ATACAR;
    static constexpr int MORIR_VAMPIRO = MORIR;
    static constexpr int TRANSFORMACION_1 = 4;
    static constexpr int TRANSFORMACION_2 = 5;
    static constexpr int MOVER_MURCIELAGO = 6;
    static constexpr int ATACAR_MURCIELAGO = 7;
    static constexpr int MORIR_MURCIELAGO = 8;
    // Frames of movement in one form (both included).
    static constexpr int MIN_TRANSFORMACION = 90;
    static constexpr int MAX_TRANSFORMACION = 150;
    // Most frames between two changes of the bat's heading.
    static constexpr int MAX_NEXT_CAMBIO = 180;
    // Seconds the vampire takes to settle back to initPosY after the bat (quadratic ease-out).
    static constexpr double SEGUNDOS_ASENTARSE = 1.0;
    // The poof keeps its size for 0.2 s, then shrinks to nothing over 0.5 s with an elastic ease-in
    // of the library's default amplitude (0 asks for it) and a period of 0.4.
    static constexpr double PLOF_RETARDO = 0.2;
    static constexpr double PLOF_SEGUNDOS = 0.5;
    static constexpr double PLOF_AMPLITUD = 0.0;
    static constexpr double PLOF_PERIODO = 0.4;

    // The kind's numbers.
    static const TipoMonstruo& tipoVampiro();

    // x: not used (the start is random in the range; a thrower sets posX itself); y: the map
    // object's y lowered by SPAWN_CAMERA_Y and raised by 30 (a thrower: its y less SPAWN_CAMERA_Y), so
    // that posY and initPosY are y + SPAWN_CAMERA_Y; minX, maxX: the walking range, also the bat's
    // horizontal box; minY, maxY: the bat's box top and bottom (map pixels). Throws
    // std::runtime_error naming the atlas when a transformation has fewer than three frames.
    VampiroComponent(int x, int y, int minX, int maxX, int minY, int maxY, JuegoScene& juego,
                     int SPAWN_CAMERA_Y, bool lanzado = false);

    // The bat's box top and bottom, map pixels.
    double minY() const { return _minY; }
    double maxY() const { return _maxY; }
    VueloCaja::Caja caja() const { return {minX(), maxX(), minY(), maxY()}; }

    // The walk step on foot: the template's walk with its turns at the closed range ends, the
    // facing (container and emitter) following the direction, then one frame off the countdown to
    // the bat.
    void mover() override;
    // Shows the poof at the vampire's map point (whole pixels) on top of containerEnemigos, apart
    // from the vampire's container; it stays at that point, shrinks and leaves.
    void ponerPlof();
    // Eases posY to initPosY over 1 s; not cancelled by a change of state or by death.
    void asentarse();
    // The running turn and the poof stop, the poof leaves containerEnemigos; then the template's
    // removal.
    void removeFromScene() override;

    using MonstruoComponent::noLimitMaxX;
    using MonstruoComponent::noLimitMinX;

    // The clips besides the template's three (which are the walk, attack and death on foot).
    std::shared_ptr<platform::MovieClip> _transformacion_1_vampiro;
    std::shared_ptr<platform::MovieClip> _transformacion_2_vampiro;
    std::shared_ptr<platform::MovieClip> _mover_murcielago;
    std::shared_ptr<platform::MovieClip> _atacar_murcielago;
    std::shared_ptr<platform::MovieClip> _morir_murcielago;
    // The poof: the last two frames of "trans_vampiro", pivot at its centre.
    std::shared_ptr<platform::MovieClip> _plof;

    // The six states: the two on foot are the template's moviendoState and atacandoState.
    std::shared_ptr<kit::State> moviendoVampiroState;
    std::shared_ptr<kit::State> atacandoVampiroState;
    std::shared_ptr<kit::State> transformacion1State;
    std::shared_ptr<kit::State> moviendoMurcielagoState;
    std::shared_ptr<kit::State> atacandoMurcielagoState;
    std::shared_ptr<kit::State> transformacion2State;

    // The floor the bat returns to, map pixels; a thrower raises it by the throw's drop.
    double initPosY;
    // Frames of movement left before the next change of form.
    int nextTransformacion = 0;
    // The bat's flight: heading (direccionVector), its target, the turn flag, the change timer.
    VueloCaja vuelo{MAX_NEXT_CAMBIO};
    // The poof shows, at (posPlofX, posPlofY) map pixels.
    bool addedPlof = false;
    int posPlofX = 0;
    int posPlofY = 0;

protected:
    // The six states; walking first.
    void crearIA() override;
    // Not during either transformation.
    bool sensibleALuz() const override;
    // The poof at its map point.
    void colocarExtras() override;
    // "morir_murcielago" in the bat's states and both transformations, else "morir_vampiro" (also
    // for a vampire killed before its first state).
    int selectorMorir() const override;

private:
    const int _minY;
    const int _maxY;
    platform::LifeToken _vidaPlof;
};

} // namespace game
