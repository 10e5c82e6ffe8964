#include "game/Components/Rata/RataComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const EspecieMonstruo& RataComponent::especieRata()
{
    static const EspecieMonstruo especie{.atlas = "Rata", .life = 10, .VEL_X = 3.0, .monedas = {5}};
    return especie;
}

RataComponent::RataComponent(int /*x*/, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y,
                             bool lanzado_)
    : MonstruoLanzable(juego, especieRata(), lanzado_, minX, maxX, kit::BRandom::getInt(minX, maxX),
                       y + SPAWN_CAMERA_Y)
{
}

} // namespace game
