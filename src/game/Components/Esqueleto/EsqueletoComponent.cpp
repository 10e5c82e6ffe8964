/*
 * Sets up the skeleton on the general walker, with either a given start or a random one.
 */
#include "game/Components/Esqueleto/EsqueletoComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const TipoMonstruo& EsqueletoComponent::tipoEsqueleto()
{
    static const TipoMonstruo tipo{
        .atlas = "Esqueleto", .life = 25, .VEL_X = 0.8, .fpsAndar = 15.0, .monedas = {1, 2}};
    return tipo;
}

EsqueletoComponent::EsqueletoComponent(int x, int y, int minX, int maxX, JuegoScene& juego,
                                       int SPAWN_CAMERA_Y, bool fixed)
    : MonstruoComponent(juego, tipoEsqueleto(), false, minX, maxX,
                        fixed ? x : kit::BRandom::getInt(minX, maxX), y + SPAWN_CAMERA_Y),
      _fixed(fixed)
{
    // Set per skeleton, not in tipoEsqueleto(), because that table is shared: fixed and free
    // skeletons can stand in the same scene.
    _siempreIzquierda = fixed;
}

} // namespace game
