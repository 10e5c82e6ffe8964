#pragma once

#include "game/Components/Monstruo/MonstruoComponent.hpp"

namespace game {

// The goblin (map object "duende", four along one range): a quick walker with a short reach and
// one drop, never thrown. It starts at the x it is given and always turns left when it starts
// walking, on waking and after every attack; it bounces at its range ends and obeys the turn
// messages.
class DuendeComponent final : public MonstruoComponent {
public:
    // The kind's numbers.
    static const TipoMonstruo& tipoDuende();

    // x: the start (map pixels); y: the map object's y lowered by SPAWN_CAMERA_Y and raised by the
    // kind's offset; minX, maxX: the range (map pixels).
    DuendeComponent(int x, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y);
};

} // namespace game
