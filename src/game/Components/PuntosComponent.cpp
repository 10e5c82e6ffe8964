/*
 * Turns a score into decimal text and leaves the rise and the countdown to TextoFlotante.
 */
#include "game/Components/PuntosComponent.hpp"

#include <string>

namespace game {

PuntosComponent::PuntosComponent(JuegoScene& juego, int points, int x, int y)
    : TextoFlotante(juego, std::to_string(points), x, y, MAX_CNT_MUERTE)
{
}

} // namespace game
