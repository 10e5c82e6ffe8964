#include "game/Components/Momia/MomiaComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const EspecieMonstruo& MomiaComponent::especieMomia()
{
    static const EspecieMonstruo especie{
        .atlas = "Momia", .life = 60, .VEL_X = 1.5, .fpsAndar = 15.0, .monedas = {1, 2, 3, 4}};
    return especie;
}

MomiaComponent::MomiaComponent(int /*x*/, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y,
                               bool lanzado_)
    : MonstruoLanzable(juego, especieMomia(), lanzado_, minX, maxX, kit::BRandom::getInt(minX, maxX),
                       y + SPAWN_CAMERA_Y)
{
}

} // namespace game
