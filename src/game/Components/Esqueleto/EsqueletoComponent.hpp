#pragma once

#include "game/Components/Monstruo/MonstruoComponent.hpp"

namespace game {

// The skeleton (map object "esqueleto"): a walker with two coins that no boss throws. A fixed
// skeleton starts at its map x and always turns left when it starts walking, on waking and after
// every attack.
class EsqueletoComponent final : public MonstruoComponent {
public:
    // The kind's numbers.
    static const TipoMonstruo& tipoEsqueleto();

    // x: the start when fixed (otherwise the start is random in the range); y: the map object's y
    // lowered by SPAWN_CAMERA_Y and raised by the kind's offset; minX, maxX: the range (map pixels);
    // fixed: the map object's property "fixed" is "true".
    EsqueletoComponent(int x, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y, bool fixed);

    // Fixed start and always left (set at construction).
    const bool _fixed;
};

} // namespace game
