#pragma once

#include "game/Components/Monstruo/MonstruoComponent.hpp"

namespace game {

// A monster that moves up and down between two heights instead of walking (the spider, the worm):
// the template with a vertical range and speed. Its moving state bounces between minY and maxY;
// direccion is -1 up, +1 down. It never turns, is never thrown and has no turn test.
class MonstruoVertical : public MonstruoComponent {
public:
    // Top and bottom of the range, map pixels (y grows downward).
    double minY() const { return _minY; }
    double maxY() const { return _maxY; }

    // posY += VEL_Y × direccion; reaching or passing the end it heads for, the monster is put on
    // it and turns round.
    void mover() override;

    // Vertical speed, map pixels a frame.
    const double VEL_Y;

protected:
    MonstruoVertical(JuegoScene& juego, const TipoMonstruo& tipo, int minY, int maxY, double velY,
                     double posX, double posY);

    const int _minY;
    const int _maxY;
};

} // namespace game
