#pragma once

#include "game/Components/Monstruo/MonstruoLanzable.hpp"

namespace game {

// Frankenstein's monster (map object "franki"): the slowest walker, the longest reach and the
// most life of the template's kinds; four coins. Thrown by the third boss. The scene may open
// either end of its range after construction.
class FrankesteinComponent final : public MonstruoLanzable {
public:
    // The kind's numbers.
    static const TipoMonstruo& tipoFrankestein();

    // x: not used (the start is random in the range); y: the map object's y lowered by
    // SPAWN_CAMERA_Y and raised by the kind's offset; minX, maxX: the range (map pixels);
    // lanzado: thrown in by a boss.
    FrankesteinComponent(int x, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y,
                         bool lanzado = false);

    using MonstruoComponent::noLimitMaxX;
    using MonstruoComponent::noLimitMinX;
};

} // namespace game
