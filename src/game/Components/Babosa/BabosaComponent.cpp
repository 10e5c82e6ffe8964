/*
 * Supplies the slug's numbers and start position, and leaves its behaviour to MonstruoLanzable.
 */
#include "game/Components/Babosa/BabosaComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const TipoMonstruo& BabosaComponent::tipoBabosa()
{
    static const TipoMonstruo tipo{.atlas = "Babosa", .life = 10, .VEL_X = 0.4, .monedas = {5}};
    return tipo;
}

// With minX 100 and maxX 300 the slug starts at a whole x from 100 to 300.
BabosaComponent::BabosaComponent(int /*x*/, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y,
                                 bool lanzado_)
    : MonstruoLanzable(juego, tipoBabosa(), lanzado_, minX, maxX, kit::BRandom::getInt(minX, maxX),
                       y + SPAWN_CAMERA_Y)
{
}

} // namespace game
