#pragma once

#include "game/Components/Monstruo/MonstruoLanzable.hpp"

namespace game {

// The mummy (map object "momia"): Frankenstein's monster with its own numbers, four coins, thrown
// by the third boss; the scene may open either end of its range after construction.
class MomiaComponent final : public MonstruoLanzable {
public:
    // The kind's numbers.
    static const TipoMonstruo& tipoMomia();

    // x: not used (the start is random in the range); y: the map object's y lowered by
    // SPAWN_CAMERA_Y and raised by the kind's offset; minX, maxX: the range (map pixels);
    // lanzado: thrown in by a boss.
    MomiaComponent(int x, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y,
                   bool lanzado = false);

    using MonstruoComponent::noLimitMaxX;
    using MonstruoComponent::noLimitMinX;
};

} // namespace game
