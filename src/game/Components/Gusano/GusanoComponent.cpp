/*
 * Builds a worm that waits for a drawn wake point, grows, and then moves and attacks through the
 * states it shares with other monsters.
 */
#include "game/Components/Gusano/GusanoComponent.hpp"

#include "game/Components/Gusano/SaliendoState.hpp"
#include "game/Components/Monstruo/AtacandoState.hpp"
#include "game/Components/Monstruo/MoviendoState.hpp"
#include "kit/utils/Random/BRandom.hpp"

namespace game {

const TipoMonstruo& GusanoComponent::tipoGusano()
{
    static const TipoMonstruo tipo{.atlas = "Gusano",
                                   .life = 10,
                                   .fpsAndar = 15.0,
                                   .monedas = {5},
                                   .pruebaGiro = false,
                                   .obedeceGiros = false,
                                   .giraAlAtacar = false};
    return tipo;
}

GusanoComponent::GusanoComponent(int x, int y, int minY, int maxY, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : MonstruoVertical(juego, tipoGusano(), minY, maxY, VEL_Y_GUSANO, x, y + SPAWN_CAMERA_Y),
      zonaAparicion(kit::BRandom::getInt(MIN_ZONA_APARICION, MAX_ZONA_APARICION))
{
    // Assigned in the body because a base class's field cannot be set in this class's initialiser
    // list. The two fields then hold the same draw, so a change to one must be made to the other.
    _zonaDespertar = zonaAparicion;
}

void GusanoComponent::crearIA()
{
    saliendoState = std::make_shared<Gusano::SaliendoState>();
    moviendoState = std::make_shared<Monstruo::MoviendoState>();
    atacandoState = std::make_shared<Monstruo::AtacandoState>();
    stateMachine().changeState(saliendoState);
}

void GusanoComponent::entrarMoviendo()
{
    // Positive is down. A worm that was rising when it attacked therefore goes down afterwards
    // instead of resuming its climb.
    direccion = 1.0;
}

} // namespace game
