#pragma once

#include "game/Components/Monstruo/MonstruoLanzable.hpp"

namespace game {

// The werewolf (map object "lobo"): the fastest walker, with little life and two coins; thrown by
// the second boss. It is removed only far off the left edge, so one that runs out of view keeps
// walking its range and can come back.
class HombreLoboComponent final : public MonstruoLanzable {
public:
    // The kind's numbers.
    static const TipoMonstruo& tipoHombreLobo();

    // x: not used (the start is random in the range); y: the map object's y lowered by
    // SPAWN_CAMERA_Y and raised by the kind's offset; minX, maxX: the range (map pixels);
    // lanzado: thrown in by a boss.
    HombreLoboComponent(int x, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y,
                        bool lanzado = false);
};

} // namespace game
