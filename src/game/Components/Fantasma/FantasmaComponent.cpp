/*
 * Sets up the ghost on the general flyer and then puts it at a random point of its flight box.
 */
#include "game/Components/Fantasma/FantasmaComponent.hpp"

#include "kit/utils/Random/BRandom.hpp"

namespace game {

const TipoMonstruo& FantasmaComponent::tipoFantasma()
{
    static const TipoMonstruo tipo{.atlas = "Fantasma",
                                   .life = 20,
                                   .fpsAndar = 15.0,
                                   .monedas = {1, 2},
                                   .pruebaGiro = false,
                                   .obedeceGiros = false};
    return tipo;
}

FantasmaComponent::FantasmaComponent(int /*x*/, int /*y*/, int minX, int maxX, int minY, int maxY,
                                     JuegoScene& juego, int /*SPAWN_CAMERA_Y*/)
    : MonstruoVolador(juego, tipoFantasma(), minX, maxX, minY, maxY, 0.0, 0.0)
{
    // Replaces the start that the base made from 0, 0. As two statements the draws run x first,
    // then y; as arguments of one call their order would be unspecified.
    posX = kit::BRandom::getInt(minX, maxX);
    posY = kit::BRandom::getInt(minY, maxY);
}

} // namespace game
