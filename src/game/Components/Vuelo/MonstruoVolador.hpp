#pragma once

#include "game/Components/Monstruo/MonstruoComponent.hpp"
#include "game/Components/Vuelo/VueloCaja.hpp"

namespace game {

// A monster that flies instead of walking (the ghost, the gargoyle): the template with a flight
// box, the box-wander flight in place of the walk, and no turn test. It is never thrown. Its
// moving state is Vuelo::MoviendoState and its attack the template's, which faces the hero and
// leaves the emitter's facing alone.
class MonstruoVolador : public MonstruoComponent {
public:
    // Most frames between two changes of heading.
    static constexpr int MAX_NEXT_CAMBIO = 240;

    // The flight box's top and bottom, map pixels (y grows downward); minX and maxX are the left
    // and right edges.
    double minY() const { return _minY; }
    double maxY() const { return _maxY; }
    VueloCaja::Caja caja() const { return {minX(), maxX(), minY(), maxY()}; }

    // Stops a running turn, then the template's removal.
    void removeFromScene() override;

    // The heading, its target, the turn flag and the change timer.
    VueloCaja vuelo{MAX_NEXT_CAMBIO};

protected:
    // minX, maxX, minY, maxY: the box (map pixels); x, y: the start.
    MonstruoVolador(JuegoScene& juego, const TipoMonstruo& tipo, int minX, int maxX, int minY, int maxY,
                    double x, double y);

    // The flight and the template's attack; the flight first.
    void crearIA() override;

    const int _minY;
    const int _maxY;
};

} // namespace game
