/*
 * Gives a flying monster its box and its two states, starting in flight, and ends the flight on
 * removal. The movement itself is done by VueloCaja, which the moving state calls.
 */
#include "game/Components/Vuelo/MonstruoVolador.hpp"

#include "game/Components/Monstruo/AtacandoState.hpp"
#include "game/Components/Vuelo/MoviendoState.hpp"

namespace game {

MonstruoVolador::MonstruoVolador(JuegoScene& juego, const TipoMonstruo& tipo, int minX, int maxX, int minY,
                                 int maxY, double x, double y)
    : MonstruoComponent(juego, tipo, false, minX, maxX, x, y), _minY(minY), _maxY(maxY)
{
}

void MonstruoVolador::crearIA()
{
    moviendoState = std::make_shared<Vuelo::MoviendoState>();
    atacandoState = std::make_shared<Monstruo::AtacandoState>();
    stateMachine().changeState(moviendoState);
}

void MonstruoVolador::removeFromScene()
{
    // A turn still being eased would otherwise go on changing the heading after the monster has
    // left the scene.
    vuelo.detener();
    MonstruoComponent::removeFromScene();
}

} // namespace game
