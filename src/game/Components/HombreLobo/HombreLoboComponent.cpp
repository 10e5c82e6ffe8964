/*
 * Sets up the wolf on the throwable walker, with its own numbers and a random start.
 */
#include "game/Components/HombreLobo/HombreLoboComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const TipoMonstruo& HombreLoboComponent::tipoHombreLobo()
{
    // The named fields must follow the order in which TipoMonstruo declares them; those left out
    // take the defaults given there.
    static const TipoMonstruo tipo{.atlas = "Lobo",
                                   .life = 15,
                                   .VEL_X = 7.0,
                                   .fpsAndar = 22.0,
                                   .monedas = {1, 2},
                                   .umbralEliminar = -800.0};
    return tipo;
}

// The x argument is ignored, for a thrown wolf too.
HombreLoboComponent::HombreLoboComponent(int /*x*/, int y, int minX, int maxX, JuegoScene& juego,
                                         int SPAWN_CAMERA_Y, bool lanzado_)
    : MonstruoLanzable(juego, tipoHombreLobo(), lanzado_, minX, maxX, kit::BRandom::getInt(minX, maxX),
                       y + SPAWN_CAMERA_Y)
{
}

} // namespace game
