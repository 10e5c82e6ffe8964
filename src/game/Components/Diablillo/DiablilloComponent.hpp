#pragma once

#include "game/Components/Monstruo/MonstruoLanzable.hpp"

namespace game {

// The imp (map object "diablos", three at a time): a runner without a range, one drop, thrown by
// the second boss. It runs the way it was last turned, left on waking and after each attack (or
// right where a thrower turned it so), never turns by itself, ignores the turn messages and does
// not face the hero when attacking.
class DiablilloComponent final : public MonstruoLanzable {
public:
    // The kind's numbers.
    static const TipoMonstruo& tipoDiablillo();

    // x: the start (map pixels); y: the map object's y lowered by SPAWN_CAMERA_Y and raised by the
    // kind's offset; lanzado: thrown in by a boss. The range is 0 to 0 and never read.
    DiablilloComponent(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y, bool lanzado = false);

    // Runs on with no bounce.
    void mover() override;
};

} // namespace game
