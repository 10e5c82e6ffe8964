/*
 * Sets the mummy's numbers and builds it as a throwable monster at a random point of its range.
 */
#include "game/Components/Momia/MomiaComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const TipoMonstruo& MomiaComponent::tipoMomia()
{
    static const TipoMonstruo tipo{
        .atlas = "Momia", .life = 60, .VEL_X = 1.5, .fpsAndar = 15.0, .monedas = {1, 2, 3, 4}};
    return tipo;
}

// The start is drawn between minX and maxX, so minX must not exceed maxX.
MomiaComponent::MomiaComponent(int /*x*/, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y,
                               bool lanzado_)
    : MonstruoLanzable(juego, tipoMomia(), lanzado_, minX, maxX, kit::BRandom::getInt(minX, maxX),
                       y + SPAWN_CAMERA_Y)
{
}

} // namespace game
