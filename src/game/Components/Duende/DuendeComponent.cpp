/*
 * Supplies the goblin's numbers and passes them, with its range and start, to the general walker,
 * which does the rest.
 */
#include "game/Components/Duende/DuendeComponent.hpp"

namespace game {

const TipoMonstruo& DuendeComponent::tipoDuende()
{
    static const TipoMonstruo tipo{.atlas = "Duende",
                                   .life = 15,
                                   .VEL_X = 3.0,
                                   .distanciaContacto = 30.0,
                                   .monedas = {5},
                                   .siempreIzquierda = true};
    return tipo;
}

// The start x is passed on as given, not drawn, so goblins that share a range keep the spacing
// chosen by the caller.
DuendeComponent::DuendeComponent(int x, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : MonstruoComponent(juego, tipoDuende(), false, minX, maxX, x, y + SPAWN_CAMERA_Y)
{
}

} // namespace game
