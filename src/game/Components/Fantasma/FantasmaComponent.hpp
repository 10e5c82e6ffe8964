#pragma once

#include "game/Components/Vuelo/MonstruoVolador.hpp"

namespace game {

// The ghost (map object "fantasma"): flies its box from the moment it wakes, starting from a random
// point of it; two coins.
class FantasmaComponent final : public MonstruoVolador {
public:
    // The kind's numbers.
    static const TipoMonstruo& tipoFantasma();

    // x, y, SPAWN_CAMERA_Y: not used (the start is a random whole point of the box, x drawn
    // first); minX, maxX, minY, maxY: the flight box (map pixels).
    FantasmaComponent(int x, int y, int minX, int maxX, int minY, int maxY, JuegoScene& juego,
                      int SPAWN_CAMERA_Y);
};

} // namespace game
