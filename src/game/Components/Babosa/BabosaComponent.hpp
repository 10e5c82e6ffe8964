#pragma once

#include "game/Components/Monstruo/MonstruoLanzable.hpp"

namespace game {

// The slug (map object "babosa"): a slow, weak walker with one drop; thrown by the first boss.
class BabosaComponent final : public MonstruoLanzable {
public:
    // The kind's numbers.
    static const TipoMonstruo& tipoBabosa();

    // x: not used (the start is random in the range); y: the map object's y lowered by
    // SPAWN_CAMERA_Y and raised by the kind's offset; minX, maxX: the range (map pixels);
    // lanzado: thrown in by a boss.
    BabosaComponent(int x, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y,
                    bool lanzado = false);
};

} // namespace game
