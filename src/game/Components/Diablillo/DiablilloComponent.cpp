/*
 * Gives the imp one table of numbers, built on first use and shared by every imp, and moves it by
 * a plain step along its direction.
 */
#include "game/Components/Diablillo/DiablilloComponent.hpp"

namespace game {

const TipoMonstruo& DiablilloComponent::tipoDiablillo()
{
    static const TipoMonstruo tipo{.atlas = "Diablillo",
                                   .life = 15,
                                   .VEL_X = 5.0,
                                   .monedas = {5},
                                   .siempreIzquierda = true,
                                   .obedeceGiros = false,
                                   .giraAlAtacar = false};
    return tipo;
}

DiablilloComponent::DiablilloComponent(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y, bool lanzado_)
    : MonstruoLanzable(juego, tipoDiablillo(), lanzado_, 0, 0, x, y + SPAWN_CAMERA_Y)
{
}

void DiablilloComponent::mover()
{
    // No range end is tested: at speed 5.0 with direccion -1, posX goes from 400 to 395 and on
    // without a stop.
    posX += VEL_X * direccion;
}

} // namespace game
