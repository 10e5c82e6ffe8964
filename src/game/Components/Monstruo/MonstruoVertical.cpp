/*
 * Runs a vertical patrol: each step of the moving state adds the speed to posY and turns the
 * monster round at either end of its range.
 */
#include "game/Components/Monstruo/MonstruoVertical.hpp"

namespace game {

MonstruoVertical::MonstruoVertical(JuegoScene& juego, const TipoMonstruo& tipo, int minY, int maxY,
                                   double velY, double posX_, double posY_)
    : MonstruoComponent(juego, tipo, false, 0, 0, posX_, posY_), VEL_Y(velY), _minY(minY), _maxY(maxY)
{
}

void MonstruoVertical::mover()
{
    posY += VEL_Y * direccion;
    // The overshoot is dropped: with _minY 100, posY 102 and VEL_Y 5, going up gives 97, which
    // becomes 100 with direccion 1.
    if (direccion == -1.0 && posY <= _minY) {
        direccion = 1.0;
        posY = _minY;
    } else if (direccion == 1.0 && posY >= _maxY) {
        direccion = -1.0;
        posY = _maxY;
    }
}

} // namespace game
