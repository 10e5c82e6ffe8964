/*
 * Supplies the witch's numbers and her random placement within a box; the spell cycle itself comes
 * from MonstruoHechicero.
 */
#include "game/Components/Bruja/BrujaComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const TipoMonstruo& BrujaComponent::tipoBruja()
{
    static const TipoMonstruo tipo{.atlas = "Bruja",
                                   .life = 20,
                                   .fpsAndar = 15.0,
                                   .monedas = {1, 2, 2},
                                   .pruebaGiro = false,
                                   .obedeceGiros = false,
                                   .giraAlAtacar = false,
                                   .ramaLanzado = false};
    return tipo;
}

BrujaComponent::BrujaComponent(int /*x*/, int /*y*/, int minX, int maxX, int minY, int maxY,
                               JuegoScene& juego, int /*SPAWN_CAMERA_Y*/, bool lanzado_)
    : MonstruoHechicero(juego, tipoBruja(), lanzado_, minX, maxX, 0.0, 0.0), _minY(minY), _maxY(maxY)
{
    // Replaces the 0, 0 given to the base. It has to run in the body, once _minY and _maxY are
    // set, because the base is built before them.
    saltar();
}

// Changes only the map position, drawing both coordinates afresh without regard to the old point.
void BrujaComponent::saltar()
{
    posX = kit::BRandom::getInt(_minX, _maxX);
    posY = kit::BRandom::getInt(_minY, _maxY);
}

} // namespace game
