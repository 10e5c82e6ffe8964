/*
 * Sets up a launchable monster from one shared TipoMonstruo, a random start x between minX and
 * maxX, and a map y rebuilt by adding SPAWN_CAMERA_Y. The x argument is ignored.
 */
#include "game/Components/Rata/RataComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const TipoMonstruo& RataComponent::tipoRata()
{
    static const TipoMonstruo tipo{.atlas = "Rata", .life = 10, .VEL_X = 3.0, .monedas = {5}};
    return tipo;
}

RataComponent::RataComponent(int /*x*/, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y,
                             bool lanzado_)
    : MonstruoLanzable(juego, tipoRata(), lanzado_, minX, maxX, kit::BRandom::getInt(minX, maxX),
                       y + SPAWN_CAMERA_Y)
{
}

} // namespace game
