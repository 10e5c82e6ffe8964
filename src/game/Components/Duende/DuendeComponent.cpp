#include "game/Components/Duende/DuendeComponent.hpp"

namespace game {

const EspecieMonstruo& DuendeComponent::especieDuende()
{
    static const EspecieMonstruo especie{.atlas = "Duende",
                                         .life = 15,
                                         .VEL_X = 3.0,
                                         .distanciaContacto = 30.0,
                                         .monedas = {5},
                                         .siempreIzquierda = true};
    return especie;
}

DuendeComponent::DuendeComponent(int x, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : MonstruoComponent(juego, especieDuende(), false, minX, maxX, x, y + SPAWN_CAMERA_Y)
{
}

} // namespace game
