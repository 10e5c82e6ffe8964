#include "game/Components/HombreLobo/HombreLoboComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const EspecieMonstruo& HombreLoboComponent::especieHombreLobo()
{
    static const EspecieMonstruo especie{.atlas = "Lobo",
                                         .life = 15,
                                         .VEL_X = 7.0,
                                         .fpsAndar = 22.0,
                                         .monedas = {1, 2},
                                         .umbralEliminar = -800.0};
    return especie;
}

HombreLoboComponent::HombreLoboComponent(int /*x*/, int y, int minX, int maxX, JuegoScene& juego,
                                         int SPAWN_CAMERA_Y, bool lanzado_)
    : MonstruoLanzable(juego, especieHombreLobo(), lanzado_, minX, maxX, kit::BRandom::getInt(minX, maxX),
                       y + SPAWN_CAMERA_Y)
{
}

} // namespace game
