/*
 * Sets up the monster on the throwable walker, with its own numbers and a random start.
 */
#include "game/Components/Frankestein/FrankesteinComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const TipoMonstruo& FrankesteinComponent::tipoFrankestein()
{
    static const TipoMonstruo tipo{.atlas = "Franki",
                                   .life = 80,
                                   .VEL_X = 0.3,
                                   .fpsAndar = 12.0,
                                   .distanciaContacto = 80.0,
                                   .monedas = {1, 2, 3, 4}};
    return tipo;
}

// lanzado_ does not change the start: a thrown monster is also placed at a random x between minX
// and maxX, so a thrower that needs an exact spot must set the position after construction.
FrankesteinComponent::FrankesteinComponent(int /*x*/, int y, int minX, int maxX, JuegoScene& juego,
                                           int SPAWN_CAMERA_Y, bool lanzado_)
    : MonstruoLanzable(juego, tipoFrankestein(), lanzado_, minX, maxX, kit::BRandom::getInt(minX, maxX),
                       y + SPAWN_CAMERA_Y)
{
}

} // namespace game
